<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quillmark Vidavav</source>
        <translation>关于 Quillmark Vidavav</translation>
    </message>
    <message>
        <source>TALV</source>
        <translation>TALV</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation>许可证(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>网站(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>BarcodeValidationPlugin</name>
    <message>
        <source>No barcode object</source>
        <translation>没有条形码对象</translation>
    </message>
    <message>
        <source>The document contains no barcode object.</source>
        <translation>文档中没有条形码对象。</translation>
    </message>
    <message>
        <source>Barcode data is empty</source>
        <translation>条形码数据为空</translation>
    </message>
    <message>
        <source>Barcode object %1 has no encoded data.</source>
        <translation>条形码对象 %1 没有要编码的数据。</translation>
    </message>
    <message>
        <source>No detailed business validation rule is available for symbology %1.</source>
        <translation>码制 %1 没有详细的业务验证规则。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Invalid barcode data</source>
        <translation>条形码数据无效</translation>
    </message>
    <message>
        <source>Barcode object %1: %2</source>
        <translation>条形码对象 %1：%2</translation>
    </message>
    <message>
        <source>Barcode validation warning</source>
        <translation>条形码验证警告</translation>
    </message>
    <message>
        <source>Barcode data valid</source>
        <translation>条形码数据有效</translation>
    </message>
    <message>
        <source>Barcode object %1 passed business validation.</source>
        <translation>条形码对象 %1 已通过业务验证。</translation>
    </message>
    <message>
        <source>Symbology %1 does not encode GS1: the data will be encoded as plain text, brackets included.</source>
        <translation>码制 %1 不编码 GS1：数据将作为纯文本编码，括号也包含在内。</translation>
    </message>
    <message>
        <source>Unknown barcode style &quot;%1&quot;</source>
        <translation>未知的条形码样式“%1”</translation>
    </message>
    <message>
        <source>The data holds merge fields: each record&apos;s value is checked by the barcode&apos;s encoder when the labels are printed.</source>
        <translation>数据包含合并字段：打印标签时，每条记录的值将由条形码编码器检查。</translation>
    </message>
</context>
<context>
    <name>ColorRipValidationPlugin</name>
    <message>
        <source>Color management engine</source>
        <translation>色彩管理引擎</translation>
    </message>
    <message>
        <source>%1 is available for ICC profile validation and RGB to CMYK conversion.</source>
        <translation>%1 可用于 ICC 配置文件验证以及 RGB 到 CMYK 的转换。</translation>
    </message>
    <message>
        <source>LittleCMS is not available; ICC-managed RIP output cannot be trusted.</source>
        <translation>LittleCMS 不可用；由 ICC 管理的 RIP 输出不可信。</translation>
    </message>
    <message>
        <source>No source ICC profile was selected; the audit assumes the document source colors are sRGB.</source>
        <translation>未选择源 ICC 配置文件；审核将假定文档的源颜色为 sRGB。</translation>
    </message>
    <message>
        <source>No destination CMYK ICC profile was selected; RIP package output will carry metadata but cannot prove the target press profile.</source>
        <translation>未选择目标 CMYK ICC 配置文件；RIP 包输出会带有元数据，但无法证明目标印刷机的配置文件。</translation>
    </message>
    <message>
        <source>ICC profile not selected</source>
        <translation>未选择 ICC 配置文件</translation>
    </message>
    <message>
        <source>ICC profile is valid</source>
        <translation>ICC 配置文件有效</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>ICC profile is invalid</source>
        <translation>ICC 配置文件无效</translation>
    </message>
    <message>
        <source>ICC conversion test failed</source>
        <translation>ICC 转换测试失败</translation>
    </message>
    <message>
        <source>ICC conversion test succeeded</source>
        <translation>ICC 转换测试成功</translation>
    </message>
    <message>
        <source>Sample red converted to CMYK C=%1 M=%2 Y=%3 K=%4 using intent %5, BPC=%6.</source>
        <translation>示例红色已按渲染意图 %5、黑场补偿=%6 转换为 CMYK：C=%1 M=%2 Y=%3 K=%4。</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Missing label frame</source>
        <translation>缺少标签框</translation>
    </message>
    <message>
        <source>The document has no valid label frame, so spot/white separations cannot be rendered.</source>
        <translation>文档没有有效的标签框，无法渲染专色/白色分色。</translation>
    </message>
    <message>
        <source>Document spot colors</source>
        <translation>文档专色</translation>
    </message>
    <message>
        <source>No spot/Pantone color is used by this document.</source>
        <translation>此文档未使用专色/Pantone 色。</translation>
    </message>
    <message>
        <source>%1 unique spot/Pantone color(s) are used by this document.</source>
        <translation>此文档使用了 %1 种专色/Pantone 色。</translation>
    </message>
    <message>
        <source>Spot separation has pixels</source>
        <translation>专色分色含有像素</translation>
    </message>
    <message>
        <source>%1 %2 renders a %3x%4 grayscale mask for RIP output.</source>
        <translation>%1 %2 为 RIP 输出生成 %3x%4 的灰度蒙版。</translation>
    </message>
    <message>
        <source>Spot separation is empty</source>
        <translation>专色分色为空</translation>
    </message>
    <message>
        <source>%1 %2 is declared but produces no pixels in the current document.</source>
        <translation>%1 %2 已声明，但在当前文档中不产生任何像素。</translation>
    </message>
    <message>
        <source>line</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>条形码</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Conflicting underprint settings</source>
        <translation>白底设置冲突</translation>
    </message>
    <message>
        <source>Object %1 both generates and excludes underprint.</source>
        <translation>对象 %1 既生成白底又被排除在白底之外。</translation>
    </message>
    <message>
        <source>Negative white geometry</source>
        <translation>白色几何为负值</translation>
    </message>
    <message>
        <source>Object %1 has negative spread/choke values in a white/underprint role.</source>
        <translation>对象 %1 在白色/白底角色中的扩展/收缩值为负。</translation>
    </message>
    <message>
        <source>White/underprint summary</source>
        <translation>白色/白底概要</translation>
    </message>
    <message>
        <source>%1 object(s) contribute to white, %2 generate underprint, %3 exclude underprint.</source>
        <translation>%1 个对象参与白色，%2 个生成白底，%3 个排除在白底之外。</translation>
    </message>
    <message>
        <source>Spot collection mismatch</source>
        <translation>专色收集结果不一致</translation>
    </message>
    <message>
        <source>The document scan found %1 spot key(s), while separation collection returned %2 spot color(s).</source>
        <translation>文档扫描找到 %1 个专色键，而分色收集返回 %2 种专色。</translation>
    </message>
    <message>
        <source>ICC workflow coverage</source>
        <translation>ICC 工作流覆盖范围</translation>
    </message>
    <message>
        <source>Destination ICC is set. The same output profile can be used by: %1.</source>
        <translation>已设置目标 ICC。以下功能可使用同一输出配置文件：%1。</translation>
    </message>
    <message>
        <source>No destination ICC is set. PDF OutputIntent, canvas soft-proof, TIFF/PNG transforms and industrial bitmap export transforms will stay in unmanaged/fallback mode.</source>
        <translation>未设置目标 ICC。PDF OutputIntent、画布软打样、TIFF/PNG 转换以及工业位图导出的转换将保持在无色彩管理/后备模式。</translation>
    </message>
    <message>
        <source>PDF spot vector output</source>
        <translation>PDF 专色矢量输出</translation>
    </message>
    <message>
        <source>The document uses %1 spot color(s). Raster spot separations and RIP package masks are available, but PDF DeviceN/vector spot output remains optional work.</source>
        <translation>文档使用了 %1 种专色。栅格专色分色和 RIP 包蒙版可用，但 PDF DeviceN/矢量专色输出尚未实现。</translation>
    </message>
    <message>
        <source>The profile is not a CMYK output profile (class &quot;%1&quot;, colour space &quot;%2&quot;).</source>
        <translation>该配置文件不是 CMYK 输出配置文件（类别“%1”，色彩空间“%2”）。</translation>
    </message>
    <message>
        <source>The destination ICC profile cannot be used: %1 PDF OutputIntent, canvas soft-proof, TIFF/PNG transforms and industrial bitmap export transforms will stay in unmanaged/fallback mode.</source>
        <translation>目标 ICC 配置文件无法使用：%1 PDF OutputIntent、画布软打样、TIFF/PNG 转换以及工业位图导出的转换将保持在无色彩管理/后备模式。</translation>
    </message>
</context>
<context>
    <name>EditVariableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>值：</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>递增</translation>
    </message>
    <message>
        <source>Step size:</source>
        <translation>步长：</translation>
    </message>
</context>
<context>
    <name>Factory</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Text: Comma Separated Values (CSV)</source>
        <translation>文本：逗号分隔值 (CSV)</translation>
    </message>
    <message>
        <source>Text: Comma Separated Values (CSV), keys on line 1</source>
        <translation>文本：逗号分隔值 (CSV)，第 1 行为键</translation>
    </message>
    <message>
        <source>Text: Tab Separated Values (TSV)</source>
        <translation>文本：制表符分隔值 (TSV)</translation>
    </message>
    <message>
        <source>Text: Tab Separated Values (TSV), keys on line 1</source>
        <translation>文本：制表符分隔值 (TSV)，第 1 行为键</translation>
    </message>
    <message>
        <source>Text: Colon Separated Values</source>
        <translation>文本：冒号分隔值</translation>
    </message>
    <message>
        <source>Text: Colon Separated Values, keys on line 1</source>
        <translation>文本：冒号分隔值，第 1 行为键</translation>
    </message>
    <message>
        <source>Text: Semicolon Separated Values</source>
        <translation>文本：分号分隔值</translation>
    </message>
    <message>
        <source>Text: Semicolon Separated Values, keys on line 1</source>
        <translation>文本：分号分隔值，第 1 行为键</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>%1 x %2 (%3 per sheet)</source>
        <translation>%1 x %2（每张 %3 个）</translation>
    </message>
    <message>
        <source>%1 per sheet</source>
        <translation>每张 %1 个</translation>
    </message>
</context>
<context>
    <name>FrameCd</name>
    <message>
        <source>diameter</source>
        <translation>直径</translation>
    </message>
</context>
<context>
    <name>FrameContinuous</name>
    <message>
        <source>wide</source>
        <translation>宽</translation>
    </message>
</context>
<context>
    <name>FrameRound</name>
    <message>
        <source>diameter</source>
        <translation>直径</translation>
    </message>
</context>
<context>
    <name>GenericTemplate</name>
    <message>
        <source>%1 full-page labels</source>
        <translation>%1 整页标签</translation>
    </message>
    <message>
        <source>%1 half-page labels</source>
        <translation>%1 半页标签</translation>
    </message>
    <message>
        <source>%1 quarter-page labels</source>
        <translation>%1 四分之一页标签</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>%1 envelope</source>
        <translation>%1 信封</translation>
    </message>
</context>
<context>
    <name>InkCoverageValidationPlugin</name>
    <message>
        <source>Missing label frame</source>
        <translation>缺少标签框</translation>
    </message>
    <message>
        <source>The document has no valid label frame.</source>
        <translation>文档没有有效的标签框。</translation>
    </message>
    <message>
        <source>Invalid page geometry</source>
        <translation>页面几何无效</translation>
    </message>
    <message>
        <source>The document page rectangle is empty.</source>
        <translation>文档的页面矩形为空。</translation>
    </message>
    <message>
        <source>Audit image too large</source>
        <translation>审核图像过大</translation>
    </message>
    <message>
        <source>The %1 x %2 pixel audit image at %3 dpi could not be allocated.</source>
        <translation>无法分配 %3 dpi 下 %1 x %2 像素的审核图像。</translation>
    </message>
    <message>
        <source>Average CMYK coverage</source>
        <translation>CMYK 平均覆盖率</translation>
    </message>
    <message>
        <source>C=%1%, M=%2%, Y=%3%, K=%4%, average TAC=%5% at %6 dpi.</source>
        <translation>C=%1%，M=%2%，Y=%3%，K=%4%，平均 TAC=%5%（%6 dpi）。</translation>
    </message>
    <message>
        <source>Maximum TAC</source>
        <translation>最大 TAC</translation>
    </message>
    <message>
        <source>Maximum total area coverage is %1%. Warning threshold=%2%, error threshold=%3%.</source>
        <translation>最大总墨量为 %1%。警告阈值=%2%，错误阈值=%3%。</translation>
    </message>
    <message>
        <source>Color conversion fallback</source>
        <translation>颜色转换后备</translation>
    </message>
    <message>
        <source>White plate coverage</source>
        <translation>白色印版覆盖率</translation>
    </message>
    <message>
        <source>Average white/underprint coverage is %1%.</source>
        <translation>白色/白底的平均覆盖率为 %1%。</translation>
    </message>
    <message>
        <source>Spot/Pantone coverage</source>
        <translation>专色/Pantone 覆盖率</translation>
    </message>
    <message>
        <source>%1 %2 average coverage is %3%.</source>
        <translation>%1 %2 的平均覆盖率为 %3%。</translation>
    </message>
    <message>
        <source>No spot colors</source>
        <translation>没有专色</translation>
    </message>
    <message>
        <source>No spot/Pantone separation is active in this document.</source>
        <translation>此文档中没有启用专色/Pantone 分色。</translation>
    </message>
</context>
<context>
    <name>MergeView</name>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>数据源</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>No record preview available.</source>
        <translation>没有可预览的记录。</translation>
    </message>
    <message>
        <source>Load a merge source to preview a record.</source>
        <translation>加载合并数据源以预览记录。</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>上一条记录</translation>
    </message>
    <message>
        <source>◀</source>
        <translation>◀</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>下一条记录</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
</context>
<context>
    <name>ObjectEditor</name>
    <message>
        <source>Object properties</source>
        <translation>对象属性</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>字体系列：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>样式：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>对齐：</translation>
    </message>
    <message>
        <source>Wrap mode:</source>
        <translation>换行：</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>按单词</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>任意位置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>行距：</translation>
    </message>
    <message>
        <source>Allow printing to shrink text to fit object</source>
        <translation>打印时缩小文字以适合对象</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <source>Insert substitution field</source>
        <translation>插入替换字段</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>显示文本</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>校验位</translation>
    </message>
    <message>
        <source>Reserve quiet zone</source>
        <translation>保留静区</translation>
    </message>
    <message>
        <source>Format digits:</source>
        <translation>位数：</translation>
    </message>
    <message>
        <source>Number of digits to encode (0 = automatic)</source>
        <translation>要编码的位数（0 = 自动）</translation>
    </message>
    <message>
        <source>Barcode data</source>
        <translation>条形码数据</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>使用替换字段</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>锁定宽高比</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>原始大小：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>长度：</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>X offset:</source>
        <translation>X 偏移：</translation>
    </message>
    <message>
        <source>Y offset:</source>
        <translation>Y 偏移：</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Locale</source>
        <translation>区域设置</translation>
    </message>
    <message>
        <source>Select locale specific behavior.</source>
        <translation>选择与区域相关的行为。</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Restart Quillmark Vidavav to apply language changes.</source>
        <translation>重新启动 Quillmark Vidavav 以应用语言更改。</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Picas</source>
        <translation>派卡</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Configure grid behavior.</source>
        <translation>配置网格行为。</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Top left corner</source>
        <translation>左上角</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>细分数</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Preferences — Quillmark Vidavav</source>
        <translation>首选项 — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>PrepressValidationPlugin</name>
    <message>
        <source>Missing label frame</source>
        <translation>缺少标签框</translation>
    </message>
    <message>
        <source>The document has no valid label frame.</source>
        <translation>文档没有有效的标签框。</translation>
    </message>
    <message>
        <source>Invalid label size</source>
        <translation>标签尺寸无效</translation>
    </message>
    <message>
        <source>The label width or height is zero.</source>
        <translation>标签宽度或高度为零。</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>空标签</translation>
    </message>
    <message>
        <source>The document contains no printable objects.</source>
        <translation>文档中没有可打印的对象。</translation>
    </message>
    <message>
        <source>Object has invalid size</source>
        <translation>对象尺寸无效</translation>
    </message>
    <message>
        <source>Object %1 has a zero or negative width/height.</source>
        <translation>对象 %1 的宽度/高度为零或负数。</translation>
    </message>
    <message>
        <source>Object outside label</source>
        <translation>对象超出标签</translation>
    </message>
    <message>
        <source>Object %1 extends outside the label frame.</source>
        <translation>对象 %1 超出了标签框。</translation>
    </message>
    <message>
        <source>Object inside margin zone</source>
        <translation>对象位于边距区内</translation>
    </message>
    <message>
        <source>Object %1 is closer than %2 mm to the label edge.</source>
        <translation>对象 %1 距标签边缘不足 %2 mm。</translation>
    </message>
    <message>
        <source>Object outside safety zone</source>
        <translation>对象超出安全区</translation>
    </message>
    <message>
        <source>Object %1 is outside the document safety zone of %2 mm.</source>
        <translation>对象 %1 位于文档 %2 mm 安全区之外。</translation>
    </message>
    <message>
        <source>Hidden object</source>
        <translation>隐藏的对象</translation>
    </message>
    <message>
        <source>Object %1 is hidden and will not print.</source>
        <translation>对象 %1 已隐藏，不会打印。</translation>
    </message>
    <message>
        <source>line</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>条形码</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Object may not print</source>
        <translation>对象可能不会打印</translation>
    </message>
    <message>
        <source>Object %1 has CMYK disabled and no white/underprint role enabled.</source>
        <translation>对象 %1 已禁用 CMYK，且未启用白色/白底角色。</translation>
    </message>
    <message>
        <source>Conflicting underprint settings</source>
        <translation>白底设置冲突</translation>
    </message>
    <message>
        <source>Object %1 both generates and excludes underprint.</source>
        <translation>对象 %1 既生成白底又被排除在白底之外。</translation>
    </message>
    <message>
        <source>Low image resolution</source>
        <translation>图像分辨率低</translation>
    </message>
    <message>
        <source>Object %1 image resolution is about %2 dpi; recommended minimum is %3 dpi.</source>
        <translation>对象 %1 的图像分辨率约为 %2 dpi；建议最低为 %3 dpi。</translation>
    </message>
</context>
<context>
    <name>PrintView</name>
    <message>
        <source>&lt;span style=&quot; font-size:18pt;&quot;&gt;Print&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:18pt;&quot;&gt;打印&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>打印范围</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Merge control</source>
        <translation>合并控制</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>份数：</translation>
    </message>
    <message>
        <source>Uncollated (e.g.  1,1,1   2,2,2   3,3,3)</source>
        <translation>不逐份（例如  1,1,1   2,2,2   3,3,3）</translation>
    </message>
    <message>
        <source>Collated   (e.g.  1,2,3   1,2,3   1,2,3)</source>
        <translation>逐份     （例如  1,2,3   1,2,3   1,2,3）</translation>
    </message>
    <message>
        <source>Merge groups are contiguous</source>
        <translation>合并组连续排列</translation>
    </message>
    <message>
        <source>Merge groups start on a new page</source>
        <translation>每个合并组从新页开始</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>print outlines</source>
        <translation>打印轮廓</translation>
    </message>
    <message>
        <source>print crop marks</source>
        <translation>打印裁切标记</translation>
    </message>
    <message>
        <source>print in reverse (i.e. a mirror image)</source>
        <translation>反向打印（镜像）</translation>
    </message>
    <message>
        <source>Start groups at position:</source>
        <translation>组起始位置：</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>(Will print a total of xxxx items on nnn pages.)</source>
        <translation>（共将打印 xxxx 个，nnn 页。）</translation>
    </message>
    <message>
        <source>Use system print dialog...</source>
        <translation>使用系统打印对话框...</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>nn</source>
        <translation>nn</translation>
    </message>
</context>
<context>
    <name>PropertiesView</name>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>厂商：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>页面尺寸：</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>标签尺寸：</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>排版：</translation>
    </message>
    <message>
        <source>Select another product for this label project.</source>
        <translation>为此标签项目选择其他产品。</translation>
    </message>
    <message>
        <source>Change product</source>
        <translation>更改产品</translation>
    </message>
    <message>
        <source>Adjustable Parameters</source>
        <translation>可调参数</translation>
    </message>
    <message>
        <source>Label length:</source>
        <translation>标签长度：</translation>
    </message>
    <message>
        <source> in</source>
        <translation> in</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Select horizontal or vertical orientation.</source>
        <translation>选择水平或垂直方向。</translation>
    </message>
    <message>
        <source>Horizontal orientation</source>
        <translation>水平方向</translation>
    </message>
    <message>
        <source>Vertical orientation</source>
        <translation>垂直方向</translation>
    </message>
    <message>
        <source>Similar Products</source>
        <translation>相似产品</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>ICC Color Management</source>
        <translation>ICC 色彩管理</translation>
    </message>
    <message>
        <source>%1 profile is not valid:
%2</source>
        <translation>%1 配置文件无效：
%2</translation>
    </message>
    <message>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>ICC 配置文件 (*.icc *.icm);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Use ICC color management for this output</source>
        <translation>对此输出使用 ICC 色彩管理</translation>
    </message>
    <message>
        <source>Source ICC</source>
        <translation>源 ICC</translation>
    </message>
    <message>
        <source>Select source ICC profile (optional)</source>
        <translation>选择源 ICC 配置文件（可选）</translation>
    </message>
    <message>
        <source>Destination ICC</source>
        <translation>目标 ICC</translation>
    </message>
    <message>
        <source>Select destination CMYK ICC profile</source>
        <translation>选择目标 CMYK ICC 配置文件</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>渲染意图</translation>
    </message>
    <message>
        <source>Black point compensation</source>
        <translation>黑场补偿</translation>
    </message>
    <message>
        <source>These settings are reused by PDF OutputIntent, TIFF/PNG exports, canvas soft-proof and bitmap printer-language exports when a destination ICC profile is selected.</source>
        <translation>选择目标 ICC 配置文件后，这些设置也用于 PDF OutputIntent、TIFF/PNG 导出、画布软打样以及打印机语言的位图导出。</translation>
    </message>
    <message>
        <source>Spot Colors / Pantone</source>
        <translation>专色 / Pantone</translation>
    </message>
    <message>
        <source>Add a spot or Pantone-named color definition to this RIP package?</source>
        <translation>向此 RIP 包添加专色或 Pantone 命名的颜色定义吗？</translation>
    </message>
    <message>
        <source>Spot color name:</source>
        <translation>专色名称：</translation>
    </message>
    <message>
        <source>Spot alternate color</source>
        <translation>专色替代色</translation>
    </message>
    <message>
        <source>Tint percent:</source>
        <translation>色调百分比：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>严重程度</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>复制报告</translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation>保存报告...</translation>
    </message>
    <message>
        <source>Save Validation Report</source>
        <translation>保存验证报告</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Could not write the validation report.</source>
        <translation>无法写入验证报告。</translation>
    </message>
    <message>
        <source>UDI GS1 DataMatrix must include device identifier AI 01.</source>
        <translation>UDI GS1 DataMatrix 必须包含器械标识符 AI 01。</translation>
    </message>
    <message>
        <source>UDI GS1 DataMatrix should include at least one production identifier: lot AI 10, manufacture date AI 11, expiry AI 17 or serial AI 21.</source>
        <translation>UDI GS1 DataMatrix 应至少包含一个生产标识符：批号 AI 10、生产日期 AI 11、失效日期 AI 17 或序列号 AI 21。</translation>
    </message>
    <message>
        <source>Logistics SSCC AI 00 must be the first GS1 application identifier.</source>
        <translation>物流 SSCC 的 AI 00 必须是第一个 GS1 应用标识符。</translation>
    </message>
    <message>
        <source>Logistics SSCC is normally printed as GS1-128 for carton and pallet labels.</source>
        <translation>物流 SSCC 在纸箱和托盘标签上通常以 GS1-128 打印。</translation>
    </message>
    <message>
        <source>Food batch/expiry GS1 data should include GTIN AI 01.</source>
        <translation>食品批号/有效期 GS1 数据应包含 GTIN AI 01。</translation>
    </message>
    <message>
        <source>Food labels with a date should also include batch/lot AI 10 for traceability.</source>
        <translation>带日期的食品标签还应包含批号 AI 10，以便追溯。</translation>
    </message>
    <message>
        <source>Food labels normally use either best-before AI 15 or expiry AI 17, not both.</source>
        <translation>食品标签通常使用最佳食用日期 AI 15 或失效日期 AI 17 之一，而不是两者同时使用。</translation>
    </message>
    <message>
        <source>Spot color name is empty</source>
        <translation>专色名称为空</translation>
    </message>
    <message>
        <source>Object %1 uses an unnamed spot color on %2.</source>
        <translation>对象 %1 在%2上使用了未命名的专色。</translation>
    </message>
    <message>
        <source>Spot fallback color is invalid</source>
        <translation>专色替代色无效</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 on %3 without a valid alternate color.</source>
        <translation>对象 %1 在%3上使用专色 %2，但没有有效的替代色。</translation>
    </message>
    <message>
        <source>Spot tint is zero</source>
        <translation>专色色调为零</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 on %3 with a tint of 0%; it will not contribute to the spot separation.</source>
        <translation>对象 %1 在%3上以 0% 色调使用专色 %2；它不会参与专色分色。</translation>
    </message>
    <message>
        <source>Spot color without name</source>
        <translation>专色没有名称</translation>
    </message>
    <message>
        <source>Object %1 uses a spot color on %2, but the spot/Pantone name is empty.</source>
        <translation>对象 %1 在%2上使用了专色，但专色/Pantone 名称为空。</translation>
    </message>
    <message>
        <source>Spot color without fallback</source>
        <translation>专色没有替代色</translation>
    </message>
    <message>
        <source>Object %1 uses spot %2 without a valid alternate display color.</source>
        <translation>对象 %1 使用专色 %2，但没有有效的显示替代色。</translation>
    </message>
</context>
<context>
    <name>ReportBugDialog</name>
    <message>
        <source>&amp;Launch Issue Tracker</source>
        <translation>打开问题跟踪器(&amp;L)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Report a Bug — Quillmark Vidavav</source>
        <translation>报告错误 — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <source>Search all</source>
        <translation>全部搜索</translation>
    </message>
    <message>
        <source>Search entire product database.</source>
        <translation>搜索整个产品数据库。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Filter by paper size</source>
        <translation>按纸张尺寸筛选</translation>
    </message>
    <message>
        <source>ISO sizes</source>
        <translation>ISO 尺寸</translation>
    </message>
    <message>
        <source>US sizes</source>
        <translation>美国尺寸</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Filter by category</source>
        <translation>按类别筛选</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Select from recently used products.</source>
        <translation>从最近使用的产品中选择。</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>厂商：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>页面尺寸：</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>标签尺寸：</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>排版：</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select Product — Quillmark Vidavav</source>
        <translation>选择产品 — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Welcome to Quillmark Vidavav. Let&apos;s get started:</source>
        <translation>欢迎使用 Quillmark Vidavav。让我们开始吧：</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>新建...</translation>
    </message>
    <message>
        <source>Create a new blank label project</source>
        <translation>创建新的空白标签项目</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>打开现有标签项目</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Open a recent label project</source>
        <translation>打开最近使用的标签项目</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerApplyPage</name>
    <message>
        <source>You have completed the Quillmark Vidavav Product Template Designer. If you wish to accept and save your product template, click &quot;Save.&quot;</source>
        <translation>您已完成 Quillmark Vidavav 产品模板设计器。如果要接受并保存产品模板，请单击“保存”。</translation>
    </message>
    <message>
        <source>Otherwise, you may click &quot;Cancel&quot; to abandon your design or &quot;Back&quot; to review or continue editing this product template.</source>
        <translation>否则，可以单击“取消”放弃设计，或单击“上一步”查看或继续编辑此产品模板。</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerCdPage</name>
    <message>
        <source>1. Outer radius:</source>
        <translation>1. 外半径：</translation>
    </message>
    <message>
        <source>2. Inner radius:</source>
        <translation>2. 内半径：</translation>
    </message>
    <message>
        <source>3. Clipping width:</source>
        <translation>3. 裁切宽度：</translation>
    </message>
    <message>
        <source>4. Clipping height:</source>
        <translation>4. 裁切高度：</translation>
    </message>
    <message>
        <source>5. Waste:</source>
        <translation>5. 出血余量：</translation>
    </message>
    <message>
        <source>6. Margin:</source>
        <translation>6. 边距：</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerContinuousPage</name>
    <message>
        <source>Tape dimensions</source>
        <translation>标签带尺寸</translation>
    </message>
    <message>
        <source>Label width:</source>
        <translation>标签宽度：</translation>
    </message>
    <message>
        <source>Roll width:</source>
        <translation>卷宽：</translation>
    </message>
    <message>
        <source>Min height:</source>
        <translation>最小高度：</translation>
    </message>
    <message>
        <source>Max height:</source>
        <translation>最大高度：</translation>
    </message>
    <message>
        <source>Default height:</source>
        <translation>默认高度：</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>边距</translation>
    </message>
    <message>
        <source>Left/right margin:</source>
        <translation>左/右边距：</translation>
    </message>
    <message>
        <source>Top/bottom margin:</source>
        <translation>上/下边距：</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerEllipsePage</name>
    <message>
        <source>1. Width:</source>
        <translation>1. 宽度：</translation>
    </message>
    <message>
        <source>2. Height:</source>
        <translation>2. 高度：</translation>
    </message>
    <message>
        <source>3. Waste:</source>
        <translation>3. 出血余量：</translation>
    </message>
    <message>
        <source>4. Margin:</source>
        <translation>4. 边距：</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerIntroPage</name>
    <message>
        <source>This dialog will help you create a custom product template. Let&apos;s get started:</source>
        <translation>此对话框将帮助您创建自定义产品模板。让我们开始吧：</translation>
    </message>
    <message>
        <source>Copy/Edit Product</source>
        <translation>复制/编辑产品</translation>
    </message>
    <message>
        <source>Copy and edit an existing product template</source>
        <translation>复制并编辑现有产品模板</translation>
    </message>
    <message>
        <source>New Product</source>
        <translation>新产品</translation>
    </message>
    <message>
        <source>Create a new product template from scratch</source>
        <translation>从头创建新的产品模板</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNLayoutsPage</name>
    <message>
        <source>A layout is a set of labels or cards that can be arranged in a simple grid.  Most products only need one layout, as in the first example below.  The second example illustrates when two layouts are needed.</source>
        <translation>排版是指可以按简单网格排列的一组标签或卡片。  大多数产品只需要一种排版，如下面第一个示例。  第二个示例说明了需要两种排版的情况。</translation>
    </message>
    <message>
        <source>Products needing only one layout.</source>
        <translation>只需要一种排版的产品。</translation>
    </message>
    <message>
        <source>Products needing two layouts.</source>
        <translation>需要两种排版的产品。</translation>
    </message>
    <message>
        <source>Note: if more than two layouts are required, the product template must be edited manually.</source>
        <translation>注意：如果需要两种以上的排版，必须手动编辑产品模板。</translation>
    </message>
    <message>
        <source>One layout</source>
        <translation>一种排版</translation>
    </message>
    <message>
        <source>Two layouts</source>
        <translation>两种排版</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerNamePage</name>
    <message>
        <source>Brand:</source>
        <translation>品牌：</translation>
    </message>
    <message>
        <source>(e.g. Avery, Acme, ...)</source>
        <translation>（例如 Avery、Acme……）</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>(e.g. 8163A)</source>
        <translation>（例如 8163A）</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>(e.g. &quot;Mailing Labels,&quot; &quot;Business Cards,&quot; ...)</source>
        <translation>（例如“邮寄标签”“名片”……）</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerOneLayoutPage</name>
    <message>
        <source>Number across (nx):</source>
        <translation>横向数量 (nx)：</translation>
    </message>
    <message>
        <source>Number down (ny):</source>
        <translation>纵向数量 (ny)：</translation>
    </message>
    <message>
        <source>Distance from left edge (x0):</source>
        <translation>距左边缘 (x0)：</translation>
    </message>
    <message>
        <source>Distance from top edge (y0):</source>
        <translation>距上边缘 (y0)：</translation>
    </message>
    <message>
        <source>Horizontal pitch (dx):</source>
        <translation>水平间距 (dx)：</translation>
    </message>
    <message>
        <source>Vertical pitch (dy):</source>
        <translation>垂直间距 (dy)：</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>打印测试页</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPageSizePage</name>
    <message>
        <source>Page size:</source>
        <translation>页面尺寸：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Roll width:</source>
        <translation>卷宽：</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerPathPage</name>
    <message>
        <source>Click &quot;Cancel&quot; to quit, or click &quot;Back&quot; to begin with a different product.</source>
        <translation>单击“取消”退出，或单击“上一步”从其他产品开始。</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRectPage</name>
    <message>
        <source>1. Width:</source>
        <translation>1. 宽度：</translation>
    </message>
    <message>
        <source>2. Height:</source>
        <translation>2. 高度：</translation>
    </message>
    <message>
        <source>3. Corner radius</source>
        <translation>3. 圆角半径</translation>
    </message>
    <message>
        <source>4. Horizontal waste:</source>
        <translation>4. 水平出血余量：</translation>
    </message>
    <message>
        <source>5. Vertical waste:</source>
        <translation>5. 垂直出血余量：</translation>
    </message>
    <message>
        <source>6. Margin (X):</source>
        <translation>6. 边距 (X)：</translation>
    </message>
    <message>
        <source>7. Margin (Y):</source>
        <translation>7. 边距 (Y)：</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerRoundPage</name>
    <message>
        <source>1. Radius:</source>
        <translation>1. 半径：</translation>
    </message>
    <message>
        <source>2. Waste:</source>
        <translation>2. 出血余量：</translation>
    </message>
    <message>
        <source>3. Margin</source>
        <translation>3. 边距</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerShapePage</name>
    <message>
        <source>Rectangular or square (can have rounded corners)</source>
        <translation>矩形或正方形（可带圆角）</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Elliptical</source>
        <translation>椭圆形</translation>
    </message>
    <message>
        <source>CD/DVD (including credit card CDs)</source>
        <translation>CD/DVD（包括名片式 CD）</translation>
    </message>
    <message>
        <source>Continuous tape (variable length roll label)</source>
        <translation>连续标签带（长度可变的卷筒标签）</translation>
    </message>
</context>
<context>
    <name>TemplateDesignerTwoLayoutPage</name>
    <message>
        <source>Number across (nx):</source>
        <translation>横向数量 (nx)：</translation>
    </message>
    <message>
        <source>Number down (ny):</source>
        <translation>纵向数量 (ny)：</translation>
    </message>
    <message>
        <source>Distance from left edge (x0):</source>
        <translation>距左边缘 (x0)：</translation>
    </message>
    <message>
        <source>Distance from top edge (y0):</source>
        <translation>距上边缘 (y0)：</translation>
    </message>
    <message>
        <source>Horizontal pitch (dx):</source>
        <translation>水平间距 (dx)：</translation>
    </message>
    <message>
        <source>Vertical pitch (dy):</source>
        <translation>垂直间距 (dy)：</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>打印测试页</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>points</source>
        <translation>点</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>派卡</translation>
    </message>
</context>
<context>
    <name>Variable</name>
    <message>
        <source>String</source>
        <translation>字符串</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>Floating Point</source>
        <translation>浮点数</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Per item</source>
        <translation>每个标签</translation>
    </message>
    <message>
        <source>Per copy</source>
        <translation>每份</translation>
    </message>
    <message>
        <source>Per page</source>
        <translation>每页</translation>
    </message>
</context>
<context>
    <name>VariablesView</name>
    <message>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Add variable</source>
        <translation>添加变量</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit selected variable</source>
        <translation>编辑所选变量</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete selected variable</source>
        <translation>删除所选变量</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Send output to &lt;printer&gt;. (Default=&quot;%1&quot;)</source>
        <translation>将输出发送到 &lt;打印机&gt;。（默认=&quot;%1&quot;）</translation>
    </message>
    <message>
        <source>source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Set merge input to &lt;source&gt; (typically a filename). Set to &quot;-&quot; for stdin.</source>
        <translation>将合并输入设为 &lt;源&gt;（通常为文件名）。设为 &quot;-&quot; 表示标准输入。</translation>
    </message>
    <message>
        <source>filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Set output filename to &lt;filename&gt;. Set to &quot;-&quot; for stdout. (Default=&quot;output.pdf&quot;)</source>
        <translation>将输出文件名设为 &lt;文件名&gt;。设为 &quot;-&quot; 表示标准输出。（默认=&quot;output.pdf&quot;）</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Copy rendered output into TALV file print spool directory &lt;dir&gt;.</source>
        <translation>将渲染结果复制到 TALV 文件打印假脱机文件夹 &lt;文件夹&gt;。</translation>
    </message>
    <message>
        <source>Set number of sheets to &lt;n&gt;. (Default=1)</source>
        <translation>将张数设为 &lt;n&gt;。（默认=1）</translation>
    </message>
    <message>
        <source>Set number of copies to &lt;n&gt;. (Default=1)</source>
        <translation>将份数设为 &lt;n&gt;。（默认=1）</translation>
    </message>
    <message>
        <source>Collate merge copies.</source>
        <translation>逐份合并打印。</translation>
    </message>
    <message>
        <source>Start each merge group on a new page.</source>
        <translation>每个合并组从新页开始。</translation>
    </message>
    <message>
        <source>Set starting position to &lt;n&gt;. (Default=1)</source>
        <translation>将起始位置设为 &lt;n&gt;。（默认=1）</translation>
    </message>
    <message>
        <source>Print label outlines.</source>
        <translation>打印标签轮廓。</translation>
    </message>
    <message>
        <source>Print crop marks.</source>
        <translation>打印裁切标记。</translation>
    </message>
    <message>
        <source>Print in reverse (mirror image).</source>
        <translation>反向打印（镜像）。</translation>
    </message>
    <message>
        <source>var&gt;=&lt;value</source>
        <translation>变量&gt;=&lt;值</translation>
    </message>
    <message>
        <source>Set user variable &lt;var&gt; to &lt;value&gt;</source>
        <translation>将用户变量 &lt;变量&gt; 设为 &lt;值&gt;</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Print automation job record preview JSON without rendering.</source>
        <translation>输出自动化作业记录预览 JSON，不进行渲染。</translation>
    </message>
    <message>
        <source>Limit automation preview to &lt;n&gt; expanded records. (Default=10)</source>
        <translation>将自动化预览限制为 &lt;n&gt; 条展开后的记录。（默认=10）</translation>
    </message>
    <message>
        <source>Quillmark Vidavav</source>
        <translation>Quillmark Vidavav</translation>
    </message>
    <message>
        <source>More detailed version information.</source>
        <translation>更详细的版本信息。</translation>
    </message>
    <message>
        <source>Force interface language. Supported: system, en, fr, it, es, de, ja, zh, zh_CN.</source>
        <translation>强制指定界面语言。支持：system、en、fr、it、es、de、ja、zh、zh_CN。</translation>
    </message>
    <message>
        <source>List supported interface languages and exit.</source>
        <translation>列出支持的界面语言并退出。</translation>
    </message>
    <message>
        <source>Label project files to open, optionally.</source>
        <translation>要打开的标签项目文件（可选）。</translation>
    </message>
    <message>
        <source>Label project file to print.</source>
        <translation>要打印的标签项目文件。</translation>
    </message>
    <message>
        <source>TALV Quillmark batch front-end</source>
        <translation>TALV Quillmark 批处理前端</translation>
    </message>
    <message>
        <source>Start without loading the plugins of the user plugins folder (they can still be disabled or deleted in the Plugin Manager).</source>
        <translation>启动时不加载用户插件文件夹中的插件（仍可在插件管理器中禁用或删除它们）。</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>Run without the plugins of the user plugins folder.</source>
        <translation>运行时不加载用户插件文件夹中的插件。</translation>
    </message>
    <message>
        <source>Render a TALV automation job JSON file.</source>
        <translation>渲染 TALV 自动化作业 JSON 文件。</translation>
    </message>
</context>
<context>
    <name>quorvel::AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>A professional label design and print preparation application.</source>
        <translation>一款专业的标签设计与印刷准备应用程序。</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; TALV and the Quillmark Vidavav contributors.</source>
        <translation>Copyright &amp;copy; TALV 和 Quillmark Vidavav 贡献者。</translation>
    </message>
    <message>
        <source>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>本程序是自由软件：您可以依据自由软件基金会发布的 GNU 通用公共许可证第 3 版或（由您选择）任何更高版本的条款，重新分发和/或修改本程序。</translation>
    </message>
    <message>
        <source>This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <translation>分发本程序是希望它有用，但不提供任何担保；甚至不提供适销性或特定用途适用性的默示担保。详情请参阅 GNU 通用公共许可证。</translation>
    </message>
</context>
<context>
    <name>quorvel::AutomationDialog</name>
    <message>
        <source>Automation</source>
        <translation>自动化</translation>
    </message>
    <message>
        <source>Automation plugin</source>
        <translation>自动化插件</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Plugin:</source>
        <translation>插件：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>工作区</translation>
    </message>
    <message>
        <source>Select a workspace folder…</source>
        <translation>选择工作区文件夹…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Prepare Workspace</source>
        <translation>准备工作区</translation>
    </message>
    <message>
        <source>Label Server</source>
        <translation>标签服务器</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>启动服务器</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>停止服务器</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Pending jobs</source>
        <translation>待处理作业</translation>
    </message>
    <message>
        <source>Scan for Jobs</source>
        <translation>扫描作业</translation>
    </message>
    <message>
        <source>Run Selected</source>
        <translation>运行所选</translation>
    </message>
    <message>
        <source>Run All</source>
        <translation>全部运行</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>(no automation plugins loaded)</source>
        <translation>（未加载自动化插件）</translation>
    </message>
    <message>
        <source>Select Workspace Folder</source>
        <translation>选择工作区文件夹</translation>
    </message>
    <message>
        <source>Please select a workspace folder first.</source>
        <translation>请先选择工作区文件夹。</translation>
    </message>
    <message>
        <source>[OK] Workspace prepared: %1</source>
        <translation>[OK] 工作区已准备好：%1</translation>
    </message>
    <message>
        <source>  WARN: %1</source>
        <translation>  WARN: %1</translation>
    </message>
    <message>
        <source>[ERROR] Failed to prepare workspace: %1</source>
        <translation>[ERROR] 无法准备工作区：%1</translation>
    </message>
    <message>
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <source>[SCAN] %1 pending job(s) found in %2</source>
        <translation>[SCAN] 在 %2 中找到 %1 个待处理作业</translation>
    </message>
    <message>
        <source>Select one or more jobs to run.</source>
        <translation>请选择一个或多个要运行的作业。</translation>
    </message>
    <message>
        <source>[OK]    Job %1</source>
        <translation>[OK]    作业 %1</translation>
    </message>
    <message>
        <source>[FAIL]  Job %1</source>
        <translation>[FAIL]  作业 %1</translation>
    </message>
    <message>
        <source>        %1</source>
        <translation>        %1</translation>
    </message>
    <message>
        <source>Done — %1 succeeded, %2 failed.</source>
        <translation>完成 — %1 个成功，%2 个失败。</translation>
    </message>
    <message>
        <source>No pending jobs found.</source>
        <translation>未找到待处理作业。</translation>
    </message>
    <message>
        <source>talv-label-server was not found next to this application or in the build folder.</source>
        <translation>在此应用程序旁边或构建文件夹中均未找到 talv-label-server。</translation>
    </message>
    <message>
        <source>[SERVER] Starting %1</source>
        <translation>[SERVER] 正在启动 %1</translation>
    </message>
    <message>
        <source>[SERVER] Workspace: %1</source>
        <translation>[SERVER] 工作区：%1</translation>
    </message>
    <message>
        <source>[SERVER] Failed to start: %1</source>
        <translation>[SERVER] 启动失败：%1</translation>
    </message>
    <message>
        <source>[SERVER] Stopping</source>
        <translation>[SERVER] 正在停止</translation>
    </message>
    <message>
        <source>[SERVER] %1</source>
        <translation>[SERVER] %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>No automation plugins are available.</source>
        <translation>没有可用的自动化插件。</translation>
    </message>
    <message>
        <source>[SERVER] The last run ended by itself at %1 with %2</source>
        <translation>[SERVER] 上次运行于 %1 自行结束，%2</translation>
    </message>
    <message>
        <source>[SERVER] The last run was stopped at %1 with %2</source>
        <translation>[SERVER] 上次运行于 %1 被停止，%2</translation>
    </message>
    <message>
        <source>The plug-in failed: %1</source>
        <translation>插件运行失败：%1</translation>
    </message>
    <message>
        <source>[ERROR] The plug-in failed: %1</source>
        <translation>[ERROR] 插件运行失败：%1</translation>
    </message>
    <message>
        <source>[SERVER] Stopped with %1</source>
        <translation>[SERVER] 已停止，%1</translation>
    </message>
    <message>
        <source>The label server did not start: %1.
No process on this computer holds that lock. If no label server runs with this workspace on %2 any more (the workspace was copied or restored from there), the lock can be taken over.

Take the lock over and start the server?</source>
        <translation>标签服务器未能启动：%1。
本计算机上没有进程持有该锁。如果 %2 上已不再有使用此工作区的标签服务器运行（工作区是从那里复制或恢复的），则可以接管该锁。

要接管该锁并启动服务器吗？</translation>
    </message>
    <message>
        <source>[SERVER] Taking over the workspace lock of host %1</source>
        <translation>[SERVER] 正在接管主机 %1 的工作区锁</translation>
    </message>
</context>
<context>
    <name>quorvel::ColorHistory</name>
    <message>
        <source>color %1</source>
        <translation>颜色 %1</translation>
    </message>
</context>
<context>
    <name>quorvel::ColorPaletteDialog</name>
    <message>
        <source>Light Scarlet Red</source>
        <translation>浅猩红</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>浅橙色</translation>
    </message>
    <message>
        <source>Light Butter</source>
        <translation>浅奶油黄</translation>
    </message>
    <message>
        <source>Light Chameleon</source>
        <translation>浅变色龙绿</translation>
    </message>
    <message>
        <source>Light Sky Blue</source>
        <translation>浅天蓝</translation>
    </message>
    <message>
        <source>Light Plum</source>
        <translation>浅梅紫</translation>
    </message>
    <message>
        <source>Light Chocolate</source>
        <translation>浅巧克力色</translation>
    </message>
    <message>
        <source>Light Aluminum 1</source>
        <translation>浅铝灰 1</translation>
    </message>
    <message>
        <source>Light Aluminum 2</source>
        <translation>浅铝灰 2</translation>
    </message>
    <message>
        <source>Scarlet Red</source>
        <translation>猩红</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Butter</source>
        <translation>奶油黄</translation>
    </message>
    <message>
        <source>Chameleon</source>
        <translation>变色龙绿</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>天蓝</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>梅紫</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>巧克力色</translation>
    </message>
    <message>
        <source>Aluminum 1</source>
        <translation>铝灰 1</translation>
    </message>
    <message>
        <source>Aluminum 2</source>
        <translation>铝灰 2</translation>
    </message>
    <message>
        <source>Dark Scarlet Red</source>
        <translation>深猩红</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>深橙色</translation>
    </message>
    <message>
        <source>Dark Butter</source>
        <translation>深奶油黄</translation>
    </message>
    <message>
        <source>Dark Chameleon</source>
        <translation>深变色龙绿</translation>
    </message>
    <message>
        <source>Dark Sky Blue</source>
        <translation>深天蓝</translation>
    </message>
    <message>
        <source>Dark Plum</source>
        <translation>深梅紫</translation>
    </message>
    <message>
        <source>Dark Chocolate</source>
        <translation>深巧克力色</translation>
    </message>
    <message>
        <source>Dark Aluminum 1</source>
        <translation>深铝灰 1</translation>
    </message>
    <message>
        <source>Dark Aluminum 2</source>
        <translation>深铝灰 2</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Very Dark Gray</source>
        <translation>极深灰</translation>
    </message>
    <message>
        <source>Darker Gray</source>
        <translation>较深灰</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>深灰</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>中灰</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>浅灰</translation>
    </message>
    <message>
        <source>Lighter Gray</source>
        <translation>较浅灰</translation>
    </message>
    <message>
        <source>Very Light Gray</source>
        <translation>极浅灰</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Standard Colors</source>
        <translation>标准颜色</translation>
    </message>
    <message>
        <source>Recent Colors</source>
        <translation>最近使用的颜色</translation>
    </message>
    <message>
        <source>Custom color...</source>
        <translation>自定义颜色...</translation>
    </message>
    <message>
        <source>Spot / Pantone...</source>
        <translation>专色 / Pantone...</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>使用替换字段</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>自定义颜色</translation>
    </message>
    <message>
        <source>Custom Color %1</source>
        <translation>自定义颜色 %1</translation>
    </message>
    <message>
        <source>Spot / Pantone</source>
        <translation>专色 / Pantone</translation>
    </message>
    <message>
        <source>Spot color name:</source>
        <translation>专色名称：</translation>
    </message>
    <message>
        <source>Spot alternate color</source>
        <translation>专色替代色</translation>
    </message>
    <message>
        <source>Tint percent:</source>
        <translation>色调百分比：</translation>
    </message>
</context>
<context>
    <name>quorvel::DesignerStartup</name>
    <message>
        <source>The plugin &quot;%1&quot; (%2) ended the designer the last time it was loaded and has been disabled. You can enable it again in the Plugin Manager.</source>
        <translation>插件“%1”（%2）在上次加载时导致设计器退出，已被禁用。您可以在插件管理器中重新启用它。</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; (%2) ended the designer the last time it was loaded, and it could not be disabled: %3
Start the designer with --no-user-plugins, or remove the plugin&apos;s folder.</source>
        <translation>插件“%1”（%2）在上次加载时导致设计器退出，且无法禁用：%3
请使用 --no-user-plugins 启动设计器，或删除该插件的文件夹。</translation>
    </message>
</context>
<context>
    <name>quorvel::EditVariableDialog</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>A variable named &quot;%1&quot; already exists.</source>
        <translation>名为“%1”的变量已存在。</translation>
    </message>
</context>
<context>
    <name>quorvel::FieldButton</name>
    <message>
        <source>Merge fields</source>
        <translation>合并字段</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
</context>
<context>
    <name>quorvel::File</name>
    <message>
        <source>Quillmark Vidavav files (*.talv);;All files (*)</source>
        <translation>Quillmark Vidavav 文件 (*.talv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>无法打开 </translation>
    </message>
    <message>
        <source>&quot;.</source>
        <translation>&quot;。</translation>
    </message>
    <message>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>无法保存“%1”。</translation>
    </message>
    <message>
        <source>Save Label As</source>
        <translation>标签另存为</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>要替换它吗？</translation>
    </message>
    <message>
        <source>Open Project — Quillmark Vidavav</source>
        <translation>打开项目 — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Save Project — Quillmark Vidavav</source>
        <translation>保存项目 — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>Save Project As — Quillmark Vidavav</source>
        <translation>项目另存为 — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>%1 was changed on disk since this window opened or last saved it.</source>
        <translation>%1 在此窗口打开或上次保存它之后，已在磁盘上被更改。</translation>
    </message>
    <message>
        <source>Do you want to replace it with this window&apos;s version?</source>
        <translation>要用此窗口中的版本替换它吗？</translation>
    </message>
</context>
<context>
    <name>quorvel::HotfolderManagerDialog</name>
    <message>
        <source>Workspace</source>
        <translation>工作区</translation>
    </message>
    <message>
        <source>Automation incoming</source>
        <translation>自动化接收</translation>
    </message>
    <message>
        <source>Automation retry</source>
        <translation>自动化重试</translation>
    </message>
    <message>
        <source>Automation reprint</source>
        <translation>自动化重印</translation>
    </message>
    <message>
        <source>Print-spool incoming</source>
        <translation>打印假脱机接收</translation>
    </message>
    <message>
        <source>RIP hotfolder</source>
        <translation>RIP 热文件夹</translation>
    </message>
    <message>
        <source>Missing path</source>
        <translation>缺少路径</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Not writable</source>
        <translation>不可写</translation>
    </message>
    <message>
        <source>Needs create</source>
        <translation>需要创建</translation>
    </message>
    <message>
        <source>Parent not writable</source>
        <translation>父文件夹不可写</translation>
    </message>
    <message>
        <source>Hotfolder Manager</source>
        <translation>热文件夹管理器</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>存在</translation>
    </message>
    <message>
        <source>Writable</source>
        <translation>可写</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Create Selected</source>
        <translation>创建所选</translation>
    </message>
    <message>
        <source>Create Missing</source>
        <translation>创建缺失项</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>打开所选</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>复制诊断信息</translation>
    </message>
    <message>
        <source>Use Workspace Defaults</source>
        <translation>使用工作区默认值</translation>
    </message>
    <message>
        <source>Prepare Folders</source>
        <translation>准备文件夹</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>刷新状态</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Folder Status</source>
        <translation>文件夹状态</translation>
    </message>
    <message>
        <source>Configuration saved.</source>
        <translation>配置已保存。</translation>
    </message>
    <message>
        <source>Folders prepared and configuration saved.</source>
        <translation>文件夹已准备好，配置已保存。</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Select Hotfolder</source>
        <translation>选择热文件夹</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Hotfolder configuration needs attention: %1 empty path(s), %2 missing folder(s), %3 not writable.</source>
        <translation>热文件夹配置需要注意：%1 个空路径，%2 个缺失文件夹，%3 个不可写。</translation>
    </message>
    <message>
        <source>Hotfolder configuration ready: all folders exist and are writable.</source>
        <translation>热文件夹配置就绪：所有文件夹都存在且可写。</translation>
    </message>
    <message>
        <source>Workspace path is required.</source>
        <translation>必须提供工作区路径。</translation>
    </message>
    <message>
        <source>Could not create folder: %1</source>
        <translation>无法创建文件夹：%1</translation>
    </message>
    <message>
        <source>Could not write configuration: %1</source>
        <translation>无法写入配置：%1</translation>
    </message>
    <message>
        <source>%1 folder(s) created. Could not create:
%2</source>
        <translation>已创建 %1 个文件夹。无法创建：
%2</translation>
    </message>
    <message>
        <source>%1 missing folder(s) created.</source>
        <translation>已创建 %1 个缺失的文件夹。</translation>
    </message>
    <message>
        <source>Select a folder row first.</source>
        <translation>请先选择文件夹行。</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 cannot be opened (%2).</source>
        <translation>无法打开热文件夹配置 %1（%2）。</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 is not valid JSON (%2 at byte %3).</source>
        <translation>热文件夹配置 %1 不是有效的 JSON（%2，位于第 %3 字节）。</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 holds no JSON object.</source>
        <translation>热文件夹配置 %1 不含 JSON 对象。</translation>
    </message>
    <message>
        <source>It was not replaced: repair or remove it first.</source>
        <translation>未替换该配置：请先修复或删除它。</translation>
    </message>
    <message>
        <source>The fields show the defaults until the file is repaired.</source>
        <translation>在文件修复之前，各字段显示默认值。</translation>
    </message>
    <message>
        <source>Automation processing</source>
        <translation>自动化处理中</translation>
    </message>
    <message>
        <source>Automation done</source>
        <translation>自动化已完成</translation>
    </message>
    <message>
        <source>Automation error</source>
        <translation>自动化错误</translation>
    </message>
    <message>
        <source>Automation hold</source>
        <translation>自动化已暂停</translation>
    </message>
    <message>
        <source>Automation deleted</source>
        <translation>自动化已删除</translation>
    </message>
    <message>
        <source>Print-spool processing</source>
        <translation>打印假脱机处理中</translation>
    </message>
    <message>
        <source>Print-spool done</source>
        <translation>打印假脱机已完成</translation>
    </message>
    <message>
        <source>Print-spool error</source>
        <translation>打印假脱机错误</translation>
    </message>
    <message>
        <source>Print-spool hold</source>
        <translation>打印假脱机已暂停</translation>
    </message>
    <message>
        <source>Print-spool deleted</source>
        <translation>打印假脱机已删除</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>The label server takes jobs only from this folder of its workspace; it follows the workspace.</source>
        <translation>标签服务器只从其工作区中的此文件夹接收作业；该文件夹随工作区而定。</translation>
    </message>
</context>
<context>
    <name>quorvel::LabelEditor</name>
    <message>
        <source>Ungrouped</source>
        <translation>未编组</translation>
    </message>
    <message>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>组 %1</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>创建副本</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>放置</translation>
    </message>
</context>
<context>
    <name>quorvel::LabelServerManager</name>
    <message>
        <source>exit code %1</source>
        <translation>退出代码 %1</translation>
    </message>
    <message>
        <source>signal SIG%1 (%2)</source>
        <translation>信号 SIG%1（%2）</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>信号 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>the workspace %1 is in use by another label server (%2, pid %3 on host %4; its lock file %5 was written %6 ago)</source>
        <translation>工作区 %1 正被另一个标签服务器使用（%2，主机 %4 上的 pid %3；其锁文件 %5 写入于 %6前）</translation>
    </message>
    <message>
        <source>The label server stopped by itself (%1); its jobs do not print until it is started again.</source>
        <translation>标签服务器已自行停止（%1）；在重新启动之前，其作业不会打印。</translation>
    </message>
    <message>
        <source>The label server did not start: %1. No process here holds that lock; if no label server runs with this workspace on %2 any more, Start Server in the Automation dialog can take the lock over.</source>
        <translation>标签服务器未能启动：%1。本机上没有进程持有该锁；如果 %2 上已不再有使用此工作区的标签服务器运行，可在自动化对话框中通过“启动服务器”接管该锁。</translation>
    </message>
    <message>
        <source>The label server did not start: %1. That server goes on printing the jobs of this workspace.</source>
        <translation>标签服务器未能启动：%1。该服务器会继续打印此工作区的作业。</translation>
    </message>
    <message>
        <source>the workspace %1 is in use by another label server (%2, pid %3 on host %4; the age of its lock file %5 is unknown)</source>
        <translation>工作区 %1 正被另一个标签服务器使用（%2，主机 %4 上的 pid %3；其锁文件 %5 的写入时间未知）</translation>
    </message>
</context>
<context>
    <name>quorvel::MainWindow</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>(modified)</source>
        <translation>（已修改）</translation>
    </message>
    <message>
        <source>Save project?</source>
        <translation>保存项目？</translation>
    </message>
    <message>
        <source>Save changes to project &quot;%1&quot; before closing?</source>
        <translation>关闭前是否保存对项目“%1”的更改？</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>如果不保存，您的更改将会丢失。</translation>
    </message>
    <message>
        <source>Create barcode object</source>
        <translation>创建条形码对象</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销：%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做：%1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Unlock Selection</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Unlock the selected objects</source>
        <translation>解锁所选对象</translation>
    </message>
    <message>
        <source>Lock the selected objects</source>
        <translation>锁定所选对象</translation>
    </message>
    <message>
        <source>Clear object selection</source>
        <translation>清除对象选择</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新建(&amp;N)...</translation>
    </message>
    <message>
        <source>Create a new label project</source>
        <translation>创建新标签项目</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>打开现有标签项目</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save current label project</source>
        <translation>保存当前标签项目</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Save current label project to a different name</source>
        <translation>以其他名称保存当前标签项目</translation>
    </message>
    <message>
        <source>Recovery &amp;Copies...</source>
        <translation>恢复副本(&amp;Y)...</translation>
    </message>
    <message>
        <source>Open or delete autosaved recovery copies</source>
        <translation>打开或删除自动保存的恢复副本</translation>
    </message>
    <message>
        <source>Import &amp;SVG...</source>
        <translation>导入 SVG(&amp;S)...</translation>
    </message>
    <message>
        <source>Import SVG artwork as an embedded image object</source>
        <translation>将 SVG 图稿作为嵌入的图像对象导入</translation>
    </message>
    <message>
        <source>Import &amp;PDF...</source>
        <translation>导入 PDF(&amp;P)...</translation>
    </message>
    <message>
        <source>Import a PDF page as a high-resolution image object</source>
        <translation>将 PDF 页面作为高分辨率图像对象导入</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>导出 PDF(&amp;P)...</translation>
    </message>
    <message>
        <source>Export current label as a vector PDF</source>
        <translation>将当前标签导出为矢量 PDF</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>导出 SVG(&amp;S)...</translation>
    </message>
    <message>
        <source>Export current label as a vector SVG</source>
        <translation>将当前标签导出为矢量 SVG</translation>
    </message>
    <message>
        <source>Export &amp;RIP Package...</source>
        <translation>导出 RIP 包(&amp;K)...</translation>
    </message>
    <message>
        <source>Export current project as a RIP package</source>
        <translation>将当前项目导出为 RIP 包</translation>
    </message>
    <message>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>导出 TIFF/PNG(&amp;T)...</translation>
    </message>
    <message>
        <source>Export current label as a high-resolution raster image</source>
        <translation>将当前标签导出为高分辨率栅格图像</translation>
    </message>
    <message>
        <source>Export Sep&amp;aration Proofs...</source>
        <translation>导出分色打样(&amp;R)...</translation>
    </message>
    <message>
        <source>Export spot/Pantone separation proof masks for RIP preflight</source>
        <translation>导出专色/Pantone 分色打样蒙版，用于 RIP 预检</translation>
    </message>
    <message>
        <source>Export &amp;White Plate Proof...</source>
        <translation>导出白色印版打样(&amp;W)...</translation>
    </message>
    <message>
        <source>Export the generated white ink and underprint plate for RIP preflight</source>
        <translation>导出生成的白墨和白底印版，用于 RIP 预检</translation>
    </message>
    <message>
        <source>Export C&amp;MYK Plate Proofs...</source>
        <translation>导出 CMYK 印版打样(&amp;M)...</translation>
    </message>
    <message>
        <source>Export CMYK grayscale plate proofs using ICC color management when configured</source>
        <translation>导出 CMYK 灰度印版打样（如已配置则使用 ICC 色彩管理）</translation>
    </message>
    <message>
        <source>Export &amp;EPL...</source>
        <translation>导出 EPL(&amp;E)...</translation>
    </message>
    <message>
        <source>Export current label as an EPL2 file for thermal printers</source>
        <translation>将当前标签导出为热敏打印机用的 EPL2 文件</translation>
    </message>
    <message>
        <source>Export &amp;ZPL...</source>
        <translation>导出 ZPL(&amp;Z)...</translation>
    </message>
    <message>
        <source>Export current label as a ZPL2 file for Zebra / thermal printers</source>
        <translation>将当前标签导出为 Zebra/热敏打印机用的 ZPL2 文件</translation>
    </message>
    <message>
        <source>Export TSP&amp;L...</source>
        <translation>导出 TSPL(&amp;L)...</translation>
    </message>
    <message>
        <source>Export current label as a TSPL2 file for TSC / compatible thermal printers</source>
        <translation>将当前标签导出为 TSC/兼容热敏打印机用的 TSPL2 文件</translation>
    </message>
    <message>
        <source>Export &amp;CPCL...</source>
        <translation>导出 CPCL(&amp;C)...</translation>
    </message>
    <message>
        <source>Export current label as a CPCL file for Zebra mobile / compatible thermal printers</source>
        <translation>将当前标签导出为 Zebra 移动/兼容热敏打印机用的 CPCL 文件</translation>
    </message>
    <message>
        <source>Export S&amp;BPL...</source>
        <translation>导出 SBPL(&amp;B)...</translation>
    </message>
    <message>
        <source>Export current label as a SATO SBPL file for SATO / compatible thermal printers</source>
        <translation>将当前标签导出为 SATO/兼容热敏打印机用的 SATO SBPL 文件</translation>
    </message>
    <message>
        <source>Export C&amp;ut Contour...</source>
        <translation>导出切割轮廓(&amp;U)...</translation>
    </message>
    <message>
        <source>Export label cut contours as HPGL, G-code, SVG cutline or JSON for finishing devices</source>
        <translation>将标签切割轮廓导出为 HPGL、G 代码、SVG 切割线或 JSON，供后道加工设备使用</translation>
    </message>
    <message>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>通过 macOS/CUPS 后端打印(&amp;B)...</translation>
    </message>
    <message>
        <source>Render the current label to PDF and submit it to the macOS print queue</source>
        <translation>将当前标签渲染为 PDF 并提交到 macOS 打印队列</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Select project Edit mode</source>
        <translation>选择项目编辑模式</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>属性(&amp;R)</translation>
    </message>
    <message>
        <source>Select project Properties mode</source>
        <translation>选择项目属性模式</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>合并(&amp;M)</translation>
    </message>
    <message>
        <source>Select project Merge mode</source>
        <translation>选择项目合并模式</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>变量(&amp;V)</translation>
    </message>
    <message>
        <source>Select project Variables mode</source>
        <translation>选择项目变量模式</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Select project Print mode</source>
        <translation>选择项目打印模式</translation>
    </message>
    <message>
        <source>Product Template &amp;Designer...</source>
        <translation>产品模板设计器(&amp;D)...</translation>
    </message>
    <message>
        <source>Create custom templates</source>
        <translation>创建自定义模板</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close the current window</source>
        <translation>关闭当前窗口</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Exit quorvel</source>
        <translation>退出 quorvel</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Cut the selection</source>
        <translation>剪切所选内容</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>复制所选内容</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Paste the clipboard</source>
        <translation>粘贴剪贴板内容</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>创建副本(&amp;U)</translation>
    </message>
    <message>
        <source>Duplicate the selected objects</source>
        <translation>为所选对象创建副本</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>删除所选对象</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Select all objects</source>
        <translation>选择所有对象</translation>
    </message>
    <message>
        <source>Un-select All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Remove all selections</source>
        <translation>取消所有选择</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Configure the application</source>
        <translation>配置应用程序</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>快速访问</translation>
    </message>
    <message>
        <source>Change visibility of the &quot;Quick Access&quot; toolbar in current window</source>
        <translation>在当前窗口中切换“快速访问”工具栏的显示</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <source>Change visibility of the &quot;Editor&quot; toolbar in current window</source>
        <translation>在当前窗口中切换“编辑器”工具栏的显示</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Change visibility of the grid in current window</source>
        <translation>在当前窗口中切换网格的显示</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>标记线</translation>
    </message>
    <message>
        <source>Change visibility of markup lines in current window</source>
        <translation>在当前窗口中切换标记线的显示</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>参考线</translation>
    </message>
    <message>
        <source>Change visibility of user guides in current window</source>
        <translation>在当前窗口中切换用户参考线的显示</translation>
    </message>
    <message>
        <source>Prepress Zones</source>
        <translation>印前区域</translation>
    </message>
    <message>
        <source>Show bleed, margin and safety zones on the canvas</source>
        <translation>在画布上显示出血、边距和安全区</translation>
    </message>
    <message>
        <source>Configure Prepress Zones...</source>
        <translation>配置印前区域...</translation>
    </message>
    <message>
        <source>Set bleed, margin and safety zone distances</source>
        <translation>设置出血、边距和安全区的距离</translation>
    </message>
    <message>
        <source>Soft Proof Preview</source>
        <translation>软打样预览</translation>
    </message>
    <message>
        <source>Preview printed colors through the configured ICC output profile</source>
        <translation>通过所配置的 ICC 输出配置文件预览印刷颜色</translation>
    </message>
    <message>
        <source>Configure Soft Proof...</source>
        <translation>配置软打样...</translation>
    </message>
    <message>
        <source>Set ICC profiles used by the canvas soft proof preview</source>
        <translation>设置画布软打样预览使用的 ICC 配置文件</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>对齐网格</translation>
    </message>
    <message>
        <source>Snap object editing to the grid</source>
        <translation>编辑对象时吸附到网格</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>对齐参考线</translation>
    </message>
    <message>
        <source>Snap object editing to user guides</source>
        <translation>编辑对象时吸附到用户参考线</translation>
    </message>
    <message>
        <source>Snap to Objects</source>
        <translation>对齐对象</translation>
    </message>
    <message>
        <source>Snap object editing to visible object edges and centers</source>
        <translation>编辑对象时吸附到可见对象的边缘和中心</translation>
    </message>
    <message>
        <source>Object Tools Panel</source>
        <translation>对象工具面板</translation>
    </message>
    <message>
        <source>Show or hide the object list and object properties panel</source>
        <translation>显示或隐藏对象列表和对象属性面板</translation>
    </message>
    <message>
        <source>Canvas Focus Mode</source>
        <translation>画布专注模式</translation>
    </message>
    <message>
        <source>Maximize the label canvas by hiding editor chrome</source>
        <translation>隐藏编辑器周边界面，最大化标签画布</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Increase magnification</source>
        <translation>提高缩放比例</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Decrease magnification</source>
        <translation>降低缩放比例</translation>
    </message>
    <message>
        <source>Zoom &amp;1 to 1</source>
        <translation>实际大小(&amp;1)</translation>
    </message>
    <message>
        <source>Restore scale to 100%</source>
        <translation>将缩放比例恢复为 100%</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>适合窗口(&amp;F)</translation>
    </message>
    <message>
        <source>Set scale to fit window</source>
        <translation>将缩放比例设为适合窗口</translation>
    </message>
    <message>
        <source>Add Vertical Guide</source>
        <translation>添加垂直参考线</translation>
    </message>
    <message>
        <source>Add a vertical guide at the current canvas pointer</source>
        <translation>在画布指针当前位置添加垂直参考线</translation>
    </message>
    <message>
        <source>Add Horizontal Guide</source>
        <translation>添加水平参考线</translation>
    </message>
    <message>
        <source>Add a horizontal guide at the current canvas pointer</source>
        <translation>在画布指针当前位置添加水平参考线</translation>
    </message>
    <message>
        <source>Clear Guides</source>
        <translation>清除参考线</translation>
    </message>
    <message>
        <source>Remove all user guides from the current editor</source>
        <translation>从当前编辑器中移除所有用户参考线</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>选择模式</translation>
    </message>
    <message>
        <source>Select, move and modify objects</source>
        <translation>选择、移动和修改对象</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Create text object</source>
        <translation>创建文本对象</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Create box object</source>
        <translation>创建矩形对象</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Create line object</source>
        <translation>创建直线对象</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Create ellipse/circle object</source>
        <translation>创建椭圆/圆形对象</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Create image object</source>
        <translation>创建图像对象</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条形码</translation>
    </message>
    <message>
        <source>Move Forward</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Move selection one level forward</source>
        <translation>将所选内容上移一层</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>Move selection one level backward</source>
        <translation>将所选内容下移一层</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Raise selection to top</source>
        <translation>将所选内容置于最上层</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Lower selection to bottom</source>
        <translation>将所选内容置于最下层</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>隐藏所选</translation>
    </message>
    <message>
        <source>Hide the selected objects</source>
        <translation>隐藏所选对象</translation>
    </message>
    <message>
        <source>Show Selection</source>
        <translation>显示所选</translation>
    </message>
    <message>
        <source>Show the selected objects</source>
        <translation>显示所选对象</translation>
    </message>
    <message>
        <source>Hide Group</source>
        <translation>隐藏组</translation>
    </message>
    <message>
        <source>Hide every object in the current group</source>
        <translation>隐藏当前组中的所有对象</translation>
    </message>
    <message>
        <source>Show Group</source>
        <translation>显示组</translation>
    </message>
    <message>
        <source>Show every hidden object in the current group</source>
        <translation>显示当前组中所有隐藏的对象</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>重命名组</translation>
    </message>
    <message>
        <source>Assign a custom display name to the current group</source>
        <translation>为当前组指定自定义显示名称</translation>
    </message>
    <message>
        <source>Reset Group Name</source>
        <translation>重置组名</translation>
    </message>
    <message>
        <source>Restore the default display name for the current group</source>
        <translation>恢复当前组的默认显示名称</translation>
    </message>
    <message>
        <source>Hide Unselected</source>
        <translation>隐藏未选对象</translation>
    </message>
    <message>
        <source>Hide all unselected visible objects</source>
        <translation>隐藏所有未选中的可见对象</translation>
    </message>
    <message>
        <source>Show All Objects</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Show every hidden object</source>
        <translation>显示所有隐藏的对象</translation>
    </message>
    <message>
        <source>Lock Unselected</source>
        <translation>锁定未选对象</translation>
    </message>
    <message>
        <source>Lock all unselected editable objects</source>
        <translation>锁定所有未选中的可编辑对象</translation>
    </message>
    <message>
        <source>Unlock All Objects</source>
        <translation>全部解锁</translation>
    </message>
    <message>
        <source>Unlock every locked object</source>
        <translation>解锁所有已锁定的对象</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>编组所选对象</translation>
    </message>
    <message>
        <source>Assign the selected objects to a shared group</source>
        <translation>将所选对象归入同一组</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>取消编组所选对象</translation>
    </message>
    <message>
        <source>Remove the selected objects from their group</source>
        <translation>将所选对象移出其所在组</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>选择组</translation>
    </message>
    <message>
        <source>Expand the current selection to every object in the same group</source>
        <translation>将当前选择扩展到同一组中的所有对象</translation>
    </message>
    <message>
        <source>Lock or unlock the selected objects</source>
        <translation>锁定或解锁所选对象</translation>
    </message>
    <message>
        <source>Lock Group</source>
        <translation>锁定组</translation>
    </message>
    <message>
        <source>Lock every unlocked object in the current group</source>
        <translation>锁定当前组中所有未锁定的对象</translation>
    </message>
    <message>
        <source>Unlock Group</source>
        <translation>解锁组</translation>
    </message>
    <message>
        <source>Unlock every locked object in the current group</source>
        <translation>解锁当前组中所有已锁定的对象</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Rotate object(s) 90 degrees counter-clockwise</source>
        <translation>将对象逆时针旋转 90 度</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Rotate object(s) 90 degrees clockwise</source>
        <translation>将对象顺时针旋转 90 度</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip object(s) horizontally</source>
        <translation>水平翻转对象</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Flip object(s) vertically</source>
        <translation>垂直翻转对象</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align objects to left edges</source>
        <translation>将对象与左边缘对齐</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>水平居中对齐</translation>
    </message>
    <message>
        <source>Align objects to horizontal centers</source>
        <translation>将对象与水平中心对齐</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align objects to right edges</source>
        <translation>将对象与右边缘对齐</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <source>Align objects to top edges</source>
        <translation>将对象与上边缘对齐</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>垂直居中对齐</translation>
    </message>
    <message>
        <source>Align objects to vertical centers</source>
        <translation>将对象与垂直中心对齐</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>底端对齐</translation>
    </message>
    <message>
        <source>Align objects to bottom edges</source>
        <translation>将对象与下边缘对齐</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>水平分布</translation>
    </message>
    <message>
        <source>Distribute object centers evenly on the horizontal axis</source>
        <translation>将对象中心在水平方向上均匀分布</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>垂直分布</translation>
    </message>
    <message>
        <source>Distribute object centers evenly on the vertical axis</source>
        <translation>将对象中心在垂直方向上均匀分布</translation>
    </message>
    <message>
        <source>Equal Horizontal Gaps</source>
        <translation>水平间距相等</translation>
    </message>
    <message>
        <source>Make horizontal gaps equal between selected objects</source>
        <translation>使所选对象之间的水平间距相等</translation>
    </message>
    <message>
        <source>Equal Vertical Gaps</source>
        <translation>垂直间距相等</translation>
    </message>
    <message>
        <source>Make vertical gaps equal between selected objects</source>
        <translation>使所选对象之间的垂直间距相等</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>水平居中</translation>
    </message>
    <message>
        <source>Horizontally center objects in label</source>
        <translation>将对象在标签中水平居中</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>垂直居中</translation>
    </message>
    <message>
        <source>Vertically center objects in label</source>
        <translation>将对象在标签中垂直居中</translation>
    </message>
    <message>
        <source>Center Both</source>
        <translation>水平垂直居中</translation>
    </message>
    <message>
        <source>Center objects in label</source>
        <translation>将对象在标签中居中</translation>
    </message>
    <message>
        <source>Printer &amp;Calibration...</source>
        <translation>打印机校准(&amp;C)...</translation>
    </message>
    <message>
        <source>Open printer calibration tools</source>
        <translation>打开打印机校准工具</translation>
    </message>
    <message>
        <source>&amp;Separations Preview...</source>
        <translation>分色预览(&amp;S)...</translation>
    </message>
    <message>
        <source>Preview white ink and spot color separations</source>
        <translation>预览白墨和专色分色</translation>
    </message>
    <message>
        <source>Prepress Vali&amp;dation...</source>
        <translation>印前检查(&amp;V)...</translation>
    </message>
    <message>
        <source>Check the current label for production/prepress issues</source>
        <translation>检查当前标签的生产/印前问题</translation>
    </message>
    <message>
        <source>C&amp;olor/RIP Audit...</source>
        <translation>颜色/RIP 审核(&amp;O)...</translation>
    </message>
    <message>
        <source>Check ICC, spot separations, white ink and RIP readiness</source>
        <translation>检查 ICC、专色分色、白墨和 RIP 就绪情况</translation>
    </message>
    <message>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>墨量覆盖审核(&amp;I)...</translation>
    </message>
    <message>
        <source>Check CMYK TAC, white plate and spot/Pantone coverage</source>
        <translation>检查 CMYK TAC、白色印版和专色/Pantone 覆盖率</translation>
    </message>
    <message>
        <source>&amp;Barcode Validation...</source>
        <translation>条形码验证(&amp;B)...</translation>
    </message>
    <message>
        <source>Check barcode data, GS1 AIs and check digits</source>
        <translation>检查条形码数据、GS1 AI 和校验位</translation>
    </message>
    <message>
        <source>Barcode &amp;Assistant...</source>
        <translation>条形码助手(&amp;A)...</translation>
    </message>
    <message>
        <source>Create a validated barcode with preview before insertion</source>
        <translation>插入前预览并创建经过验证的条形码</translation>
    </message>
    <message>
        <source>Au&amp;tomation...</source>
        <translation>自动化(&amp;U)...</translation>
    </message>
    <message>
        <source>Configure and run automation plugins</source>
        <translation>配置并运行自动化插件</translation>
    </message>
    <message>
        <source>Production &amp;Queue Audit...</source>
        <translation>生产队列审核(&amp;Q)...</translation>
    </message>
    <message>
        <source>Audit Label Server, hotfolder and print-spool production queues</source>
        <translation>审核标签服务器、热文件夹和打印假脱机的生产队列</translation>
    </message>
    <message>
        <source>Media I&amp;nventory...</source>
        <translation>介质库存(&amp;Y)...</translation>
    </message>
    <message>
        <source>Manage media, rolls, stock movements and reorder alerts</source>
        <translation>管理介质、卷材、库存变动和补货提醒</translation>
    </message>
    <message>
        <source>&amp;E-commerce Connectors...</source>
        <translation>电子商务连接器(&amp;E)...</translation>
    </message>
    <message>
        <source>Manage e-commerce order queues, SKU routing and proof/production handoff</source>
        <translation>管理电子商务订单队列、SKU 分派以及打样/生产交接</translation>
    </message>
    <message>
        <source>&amp;Proof Approval...</source>
        <translation>打样审批(&amp;P)...</translation>
    </message>
    <message>
        <source>Manage BAT/proof approval queues, assets, approvals and rejections</source>
        <translation>管理付印打样队列、文件、批准和驳回</translation>
    </message>
    <message>
        <source>&amp;Users &amp;&amp; Roles...</source>
        <translation>用户 &amp;&amp; 角色(&amp;R)...</translation>
    </message>
    <message>
        <source>Manage local production operators, roles, permissions and audit identity</source>
        <translation>管理本地生产操作员、角色、权限和审计身份</translation>
    </message>
    <message>
        <source>&amp;Hotfolder Manager...</source>
        <translation>热文件夹管理器(&amp;H)...</translation>
    </message>
    <message>
        <source>Configure Label Server, print-spool and RIP hotfolders</source>
        <translation>配置标签服务器、打印假脱机和 RIP 热文件夹</translation>
    </message>
    <message>
        <source>Production &amp;Job Ticket...</source>
        <translation>生产作业单(&amp;J)...</translation>
    </message>
    <message>
        <source>Prepare a short-run production ticket for operator handoff, hotfolder or support</source>
        <translation>为操作员交接、热文件夹或技术支持准备短版生产单</translation>
    </message>
    <message>
        <source>Project &amp;Version Snapshot...</source>
        <translation>项目版本快照(&amp;T)...</translation>
    </message>
    <message>
        <source>Create a traceability snapshot for the current label project</source>
        <translation>为当前标签项目创建可追溯快照</translation>
    </message>
    <message>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>模板 &amp;&amp; 素材库(&amp;L)...</translation>
    </message>
    <message>
        <source>Browse production templates and reusable assets</source>
        <translation>浏览生产模板和可复用素材</translation>
    </message>
    <message>
        <source>Short &amp;Run Assistant...</source>
        <translation>短版印刷助手(&amp;N)...</translation>
    </message>
    <message>
        <source>Prepare a short color label run with data, white ink and RIP destination</source>
        <translation>准备带数据、白墨和 RIP 目标的短版彩色标签印刷</translation>
    </message>
    <message>
        <source>Plugin &amp;Manager...</source>
        <translation>插件管理器(&amp;M)...</translation>
    </message>
    <message>
        <source>Manage application plugins</source>
        <translation>管理应用程序插件</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>用户手册(&amp;U)...</translation>
    </message>
    <message>
        <source>Open Quillmark Vidavav manual</source>
        <translation>打开 Quillmark Vidavav 手册</translation>
    </message>
    <message>
        <source>&amp;Report Bug...</source>
        <translation>报告错误(&amp;R)...</translation>
    </message>
    <message>
        <source>Report a bug to the developers</source>
        <translation>向开发者报告错误</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>About Quorvel</source>
        <translation>关于 Quorvel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>最近打开</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>导出(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>&amp;Rotate/Flip</source>
        <translation>旋转/翻转(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>对齐(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Distribute</source>
        <translation>分布(&amp;T)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>排列顺序(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>对象(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>创建(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>快速访问工具栏</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>编辑器(&amp;E)</translation>
    </message>
    <message>
        <source>Autosaved recovery copy</source>
        <translation>自动保存的恢复副本</translation>
    </message>
    <message>
        <source>Recovery Copies Available</source>
        <translation>有可用的恢复副本</translation>
    </message>
    <message>
        <source>%1 autosaved recovery copy/copies are available.</source>
        <translation>有 %1 个自动保存的恢复副本。</translation>
    </message>
    <message>
        <source>Open the recovery manager to review, open or delete them.</source>
        <translation>打开恢复管理器以查看、打开或删除它们。</translation>
    </message>
    <message>
        <source>Open Recovery Manager</source>
        <translation>打开恢复管理器</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>ICC profiles (*.icc *.icm);;All files (*)</source>
        <translation>ICC 配置文件 (*.icc *.icm);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Template Designer</source>
        <translation>模板设计器</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>创建副本</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>添加参考线</translation>
    </message>
    <message>
        <source>Clear guides</source>
        <translation>清除参考线</translation>
    </message>
    <message>
        <source>Configure Prepress Zones</source>
        <translation>配置印前区域</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>出血</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>边距</translation>
    </message>
    <message>
        <source>Safety zone</source>
        <translation>安全区</translation>
    </message>
    <message>
        <source>Configure Soft Proof</source>
        <translation>配置软打样</translation>
    </message>
    <message>
        <source>Enable soft proof preview</source>
        <translation>启用软打样预览</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Select Source ICC Profile</source>
        <translation>选择源 ICC 配置文件</translation>
    </message>
    <message>
        <source>Select Destination ICC Profile</source>
        <translation>选择目标 ICC 配置文件</translation>
    </message>
    <message>
        <source>Black point compensation</source>
        <translation>黑场补偿</translation>
    </message>
    <message>
        <source>Source ICC</source>
        <translation>源 ICC</translation>
    </message>
    <message>
        <source>Destination ICC</source>
        <translation>目标 ICC</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>渲染意图</translation>
    </message>
    <message>
        <source>Soft Proof ICC</source>
        <translation>软打样 ICC</translation>
    </message>
    <message>
        <source>%1 profile is not valid:
%2

%3</source>
        <translation>%1 配置文件无效：
%2

%3</translation>
    </message>
    <message>
        <source>Create Text</source>
        <translation>创建文本</translation>
    </message>
    <message>
        <source>Create Box</source>
        <translation>创建矩形</translation>
    </message>
    <message>
        <source>Create Line</source>
        <translation>创建直线</translation>
    </message>
    <message>
        <source>Create Ellipse</source>
        <translation>创建椭圆</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>创建图像</translation>
    </message>
    <message>
        <source>Create Barcode</source>
        <translation>创建条形码</translation>
    </message>
    <message>
        <source>Plugin Manager</source>
        <translation>插件管理器</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Hide object tools</source>
        <translation>隐藏对象工具</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Filter objects</source>
        <translation>筛选对象</translation>
    </message>
    <message>
        <source>Search object type, id, geometry, white mode, role, density, spread or choke</source>
        <translation>按对象类型、ID、几何、白色模式、角色、浓度、扩展或收缩搜索</translation>
    </message>
    <message>
        <source>Clear object filters</source>
        <translation>清除对象筛选</translation>
    </message>
    <message>
        <source>Select shown objects</source>
        <translation>选择显示的对象</translation>
    </message>
    <message>
        <source>Deselect shown objects</source>
        <translation>取消选择显示的对象</translation>
    </message>
    <message>
        <source>Invert shown object selection</source>
        <translation>反选显示的对象</translation>
    </message>
    <message>
        <source>White only</source>
        <translation>仅白色</translation>
    </message>
    <message>
        <source>Show objects that contribute white ink or cut generated underprint</source>
        <translation>显示参与白墨或挖空生成白底的对象</translation>
    </message>
    <message>
        <source>Hidden only</source>
        <translation>仅隐藏</translation>
    </message>
    <message>
        <source>Show only hidden objects</source>
        <translation>仅显示隐藏的对象</translation>
    </message>
    <message>
        <source>W white / X underprint exclusion</source>
        <translation>W 白色 / X 排除白底</translation>
    </message>
    <message>
        <source>Objects in the current label</source>
        <translation>当前标签中的对象</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>未编组</translation>
    </message>
    <message>
        <source>%1 (G%2)</source>
        <translation>%1 (G%2)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>组 %1</translation>
    </message>
    <message>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <source> X</source>
        <translation> X</translation>
    </message>
    <message>
        <source> [locked]</source>
        <translation> [已锁定]</translation>
    </message>
    <message>
        <source> [hidden]</source>
        <translation> [已隐藏]</translation>
    </message>
    <message>
        <source> [%1]</source>
        <translation> [%1]</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>CMYK off</source>
        <translation>CMYK 关闭</translation>
    </message>
    <message>
        <source>spot white</source>
        <translation>专色白</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>蒙版</translation>
    </message>
    <message>
        <source>underprint</source>
        <translation>白底</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>no white ink</source>
        <translation>无白墨</translation>
    </message>
    <message>
        <source>contributes to white separation</source>
        <translation>参与白色分色</translation>
    </message>
    <message>
        <source>cuts generated underprint</source>
        <translation>挖空生成的白底</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>%1
Visibility: %2
Lock: %3
Group: %4
Group color: %5
White: %6, %7% density, spread %8, choke %9 %10
White role: %11</source>
        <translation>%1
可见性：%2
锁定：%3
组：%4
组颜色：%5
白色：%6，浓度 %7%，扩展 %8，收缩 %9 %10
白色角色：%11</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>editable</source>
        <translation>可编辑</translation>
    </message>
    <message>
        <source>No label open</source>
        <translation>未打开标签</translation>
    </message>
    <message>
        <source>Open or create a label to edit objects</source>
        <translation>打开或创建标签以编辑对象</translation>
    </message>
    <message>
        <source>Objects that are not assigned to a group</source>
        <translation>未归入任何组的对象</translation>
    </message>
    <message>
        <source>%1 object(s) in this group</source>
        <translation>此组中有 %1 个对象</translation>
    </message>
    <message>
        <source>Display name: %1</source>
        <translation>显示名称：%1</translation>
    </message>
    <message>
        <source>Group color: %1</source>
        <translation>组颜色：%1</translation>
    </message>
    <message>
        <source>Double-click to expand</source>
        <translation>双击展开</translation>
    </message>
    <message>
        <source>Double-click to collapse</source>
        <translation>双击折叠</translation>
    </message>
    <message>
        <source>No objects in this label</source>
        <translation>此标签中没有对象</translation>
    </message>
    <message>
        <source>Create an object to show it here</source>
        <translation>创建对象后将显示在这里</translation>
    </message>
    <message>
        <source>No objects match the current filters</source>
        <translation>没有对象符合当前筛选条件</translation>
    </message>
    <message>
        <source>Clear or change the object filters to show matching objects</source>
        <translation>清除或更改对象筛选条件以显示匹配的对象</translation>
    </message>
    <message>
        <source>No active object filters</source>
        <translation>没有启用的对象筛选</translation>
    </message>
    <message>
        <source>No shown objects to select</source>
        <translation>没有可选择的显示对象</translation>
    </message>
    <message>
        <source>All shown objects are already selected</source>
        <translation>所有显示的对象均已选中</translation>
    </message>
    <message>
        <source>No shown objects are selected</source>
        <translation>未选中任何显示的对象</translation>
    </message>
    <message>
        <source>No shown objects to invert</source>
        <translation>没有可反选的显示对象</translation>
    </message>
    <message>
        <source>%1 shown / %2 objects / %3 selected / %4 white</source>
        <translation>显示 %1 / 对象 %2 / 已选 %3 / 白色 %4</translation>
    </message>
    <message>
        <source> / %1 groups shown</source>
        <translation> / 显示 %1 个组</translation>
    </message>
    <message>
        <source> / %1 hidden</source>
        <translation> / 隐藏 %1 个</translation>
    </message>
    <message>
        <source> / %1 exclusion</source>
        <translation> / 排除 %1 个</translation>
    </message>
    <message>
        <source> / white filter includes underprint exclusions</source>
        <translation> / 白色筛选包含白底排除</translation>
    </message>
    <message>
        <source> / hidden filter active</source>
        <translation> / 隐藏筛选已启用</translation>
    </message>
    <message>
        <source> / no filter matches</source>
        <translation> / 无匹配项</translation>
    </message>
    <message>
        <source> / %1 selected hidden</source>
        <translation> / 已选中但隐藏 %1 个</translation>
    </message>
    <message>
        <source> / reorder locked while filtered</source>
        <translation> / 筛选时无法调整顺序</translation>
    </message>
    <message>
        <source> / reorder locked while grouped</source>
        <translation> / 编组显示时无法调整顺序</translation>
    </message>
    <message>
        <source>Show object tools</source>
        <translation>显示对象工具</translation>
    </message>
    <message>
        <source>Group display name:</source>
        <translation>组显示名称：</translation>
    </message>
    <message>
        <source>Reorder Objects</source>
        <translation>重新排列对象</translation>
    </message>
    <message>
        <source>ALLERGENS</source>
        <translation>过敏原</translation>
    </message>
    <message>
        <source>Contains: ${ALLERGENS}</source>
        <translation>含有：${ALLERGENS}</translation>
    </message>
    <message>
        <source>May contain traces of: ${MAY_CONTAIN}</source>
        <translation>可能含有微量：${MAY_CONTAIN}</translation>
    </message>
    <message>
        <source>DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <source>UDI DEVICE IDENTIFIER</source>
        <translation>UDI 器械标识</translation>
    </message>
    <message>
        <source>(01) ${GTIN}</source>
        <translation>(01) ${GTIN}</translation>
    </message>
    <message>
        <source>(10) ${LOT}  (17) ${EXPIRY}</source>
        <translation>(10) ${LOT}  (17) ${EXPIRY}</translation>
    </message>
    <message>
        <source>GS1 HUMAN READABLE INTERPRETATION</source>
        <translation>GS1 人眼可读字符</translation>
    </message>
    <message>
        <source>(00) ${SSCC}</source>
        <translation>(00) ${SSCC}</translation>
    </message>
    <message>
        <source>(10) ${LOT}</source>
        <translation>(10) ${LOT}</translation>
    </message>
    <message>
        <source>(37) ${COUNT}  (15) ${BEST_BEFORE}</source>
        <translation>(37) ${COUNT}  (15) ${BEST_BEFORE}</translation>
    </message>
    <message>
        <source>ZONE</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>${ZONE}</source>
        <translation>${ZONE}</translation>
    </message>
    <message>
        <source>${PRODUCT_NAME}</source>
        <translation>${PRODUCT_NAME}</translation>
    </message>
    <message>
        <source>Ingredients: ${INGREDIENTS}</source>
        <translation>配料：${INGREDIENTS}</translation>
    </message>
    <message>
        <source>Allergens: ${ALLERGENS}</source>
        <translation>过敏原：${ALLERGENS}</translation>
    </message>
    <message>
        <source>Lot ${LOT}  Exp ${EXPIRY}</source>
        <translation>批号 ${LOT}  有效期 ${EXPIRY}</translation>
    </message>
    <message>
        <source>${BRAND}</source>
        <translation>${BRAND}</translation>
    </message>
    <message>
        <source>${NET_WEIGHT}</source>
        <translation>${NET_WEIGHT}</translation>
    </message>
    <message>
        <source>SHIP TO: ${RECIPIENT}</source>
        <translation>收货人：${RECIPIENT}</translation>
    </message>
    <message>
        <source>${ADDRESS_LINE_1}
${ADDRESS_LINE_2}
${POSTAL_CODE} ${CITY}</source>
        <translation>${ADDRESS_LINE_1}
${ADDRESS_LINE_2}
${POSTAL_CODE} ${CITY}</translation>
    </message>
    <message>
        <source>Route: ${ROUTE}</source>
        <translation>路线：${ROUTE}</translation>
    </message>
    <message>
        <source>${DEVICE_NAME}</source>
        <translation>${DEVICE_NAME}</translation>
    </message>
    <message>
        <source>(01) ${GTIN}
(10) ${LOT}  (17) ${EXPIRY}</source>
        <translation>(01) ${GTIN}
(10) ${LOT}  (17) ${EXPIRY}</translation>
    </message>
    <message>
        <source>CMYK artwork
White underprint area</source>
        <translation>CMYK 图稿
白底区域</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Copy JSON</source>
        <translation>复制 JSON</translation>
    </message>
    <message>
        <source>Save JSON...</source>
        <translation>保存 JSON...</translation>
    </message>
    <message>
        <source>Save to History</source>
        <translation>保存到历史记录</translation>
    </message>
    <message>
        <source>Compare With...</source>
        <translation>比较...</translation>
    </message>
    <message>
        <source>History Browser...</source>
        <translation>历史记录浏览器...</translation>
    </message>
    <message>
        <source>Open History Folder</source>
        <translation>打开历史记录文件夹</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Document path</source>
        <translation>文档路径</translation>
    </message>
    <message>
        <source>Document modified</source>
        <translation>文档已修改</translation>
    </message>
    <message>
        <source>Document SHA-256</source>
        <translation>文档 SHA-256</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Template part</source>
        <translation>模板部件</translation>
    </message>
    <message>
        <source>Label width mm</source>
        <translation>标签宽度 mm</translation>
    </message>
    <message>
        <source>Label height mm</source>
        <translation>标签高度 mm</translation>
    </message>
    <message>
        <source>Labels per page</source>
        <translation>每页标签数</translation>
    </message>
    <message>
        <source>Total objects</source>
        <translation>对象总数</translation>
    </message>
    <message>
        <source>Visible objects</source>
        <translation>可见对象</translation>
    </message>
    <message>
        <source>Hidden objects</source>
        <translation>隐藏对象</translation>
    </message>
    <message>
        <source>Locked objects</source>
        <translation>锁定对象</translation>
    </message>
    <message>
        <source>White objects</source>
        <translation>白色对象</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Spot colors</source>
        <translation>专色</translation>
    </message>
    <message>
        <source>Compare Selected</source>
        <translation>比较所选</translation>
    </message>
    <message>
        <source>Restore Copy...</source>
        <translation>恢复副本...</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Create Label</source>
        <translation>创建标签</translation>
    </message>
    <message>
        <source>Select a template entry with a valid page size.</source>
        <translation>请选择页面尺寸有效的模板条目。</translation>
    </message>
    <message>
        <source>Insert Asset</source>
        <translation>插入素材</translation>
    </message>
    <message>
        <source>Select an asset entry from an asset pack.</source>
        <translation>请从素材包中选择素材条目。</translation>
    </message>
    <message>
        <source>Save Selection</source>
        <translation>保存所选</translation>
    </message>
    <message>
        <source>Save the currently selected document objects as a local reusable object.</source>
        <translation>将当前选中的文档对象保存为本地可复用对象。</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>复制详细信息</translation>
    </message>
    <message>
        <source>Copy the visible library details.</source>
        <translation>复制显示的素材库详细信息。</translation>
    </message>
    <message>
        <source>Copy CSV Header</source>
        <translation>复制 CSV 表头</translation>
    </message>
    <message>
        <source>Copy the selected template variable names as a CSV header row.</source>
        <translation>将所选模板的变量名复制为 CSV 表头行。</translation>
    </message>
    <message>
        <source>Copy Sample CSV</source>
        <translation>复制示例 CSV</translation>
    </message>
    <message>
        <source>Copy a two-line CSV sample for the selected template.</source>
        <translation>复制所选模板的两行示例 CSV。</translation>
    </message>
    <message>
        <source>Save Sample CSV...</source>
        <translation>保存示例 CSV...</translation>
    </message>
    <message>
        <source>Save a two-line CSV sample for the selected template.</source>
        <translation>保存所选模板的两行示例 CSV。</translation>
    </message>
    <message>
        <source>Copy a structured TALV library selection package.</source>
        <translation>复制结构化的 TALV 素材库选择包。</translation>
    </message>
    <message>
        <source>Copy Asset Path</source>
        <translation>复制素材路径</translation>
    </message>
    <message>
        <source>Copy the selected local reusable object file path.</source>
        <translation>复制所选本地可复用对象的文件路径。</translation>
    </message>
    <message>
        <source>Reveal Asset</source>
        <translation>显示素材位置</translation>
    </message>
    <message>
        <source>Reveal the selected local reusable object file in the system file manager.</source>
        <translation>在系统文件管理器中显示所选本地可复用对象的文件。</translation>
    </message>
    <message>
        <source>Import Asset...</source>
        <translation>导入素材...</translation>
    </message>
    <message>
        <source>Import a reusable object .labelasset file into the local library.</source>
        <translation>将可复用对象 .labelasset 文件导入本地素材库。</translation>
    </message>
    <message>
        <source>Export Asset...</source>
        <translation>导出素材...</translation>
    </message>
    <message>
        <source>Export the selected local reusable object to a shareable .labelasset file.</source>
        <translation>将所选本地可复用对象导出为可共享的 .labelasset 文件。</translation>
    </message>
    <message>
        <source>Duplicate Asset</source>
        <translation>创建素材副本</translation>
    </message>
    <message>
        <source>Duplicate the selected local reusable object as a new variant.</source>
        <translation>将所选本地可复用对象复制为新的变体。</translation>
    </message>
    <message>
        <source>Update Asset</source>
        <translation>更新素材</translation>
    </message>
    <message>
        <source>Replace the selected local reusable object with the current document selection.</source>
        <translation>用当前文档中的选择替换所选本地可复用对象。</translation>
    </message>
    <message>
        <source>Rename Local Asset</source>
        <translation>重命名本地素材</translation>
    </message>
    <message>
        <source>Rename the selected local reusable object.</source>
        <translation>重命名所选本地可复用对象。</translation>
    </message>
    <message>
        <source>Delete Local Asset</source>
        <translation>删除本地素材</translation>
    </message>
    <message>
        <source>Delete the selected local reusable object from disk.</source>
        <translation>从磁盘删除所选本地可复用对象。</translation>
    </message>
    <message>
        <source>Refresh Library</source>
        <translation>刷新素材库</translation>
    </message>
    <message>
        <source>Reload local reusable objects from disk.</source>
        <translation>从磁盘重新加载本地可复用对象。</translation>
    </message>
    <message>
        <source>Validate Library</source>
        <translation>验证素材库</translation>
    </message>
    <message>
        <source>Validate local reusable object files before production use.</source>
        <translation>在用于生产前验证本地可复用对象文件。</translation>
    </message>
    <message>
        <source>Copy Validation Report</source>
        <translation>复制验证报告</translation>
    </message>
    <message>
        <source>Copy the local reusable object validation report to the clipboard.</source>
        <translation>将本地可复用对象验证报告复制到剪贴板。</translation>
    </message>
    <message>
        <source>Save Validation Report...</source>
        <translation>保存验证报告...</translation>
    </message>
    <message>
        <source>Save the local reusable object validation report as a text file.</source>
        <translation>将本地可复用对象验证报告保存为文本文件。</translation>
    </message>
    <message>
        <source>Open Local Folder</source>
        <translation>打开本地文件夹</translation>
    </message>
    <message>
        <source>Open the local reusable object folder.</source>
        <translation>打开本地可复用对象文件夹。</translation>
    </message>
    <message>
        <source>Open Plugin Folder</source>
        <translation>打开插件文件夹</translation>
    </message>
    <message>
        <source>Generic HPGL plotter</source>
        <translation>通用 HPGL 绘图仪</translation>
    </message>
    <message>
        <source>Graphtec / Silhouette HPGL</source>
        <translation>Graphtec / Silhouette HPGL</translation>
    </message>
    <message>
        <source>Summa HPGL-compatible</source>
        <translation>Summa HPGL 兼容</translation>
    </message>
    <message>
        <source>Brother ScanNCut SVG</source>
        <translation>Brother ScanNCut SVG</translation>
    </message>
    <message>
        <source>Generic CNC / laser G-code</source>
        <translation>通用 CNC / 激光 G 代码</translation>
    </message>
    <message>
        <source>Auto from file extension</source>
        <translation>根据文件扩展名自动判断</translation>
    </message>
    <message>
        <source>HPGL / PLT plotter</source>
        <translation>HPGL / PLT 绘图仪</translation>
    </message>
    <message>
        <source>G-code CNC / laser</source>
        <translation>G 代码 CNC / 激光</translation>
    </message>
    <message>
        <source>SVG cutline</source>
        <translation>SVG 切割线</translation>
    </message>
    <message>
        <source>Cut JSON</source>
        <translation>切割 JSON</translation>
    </message>
    <message>
        <source>Label frame / sheet layout</source>
        <translation>标签框 / 纸张排版</translation>
    </message>
    <message>
        <source>Visible object bounding boxes</source>
        <translation>可见对象的边界框</translation>
    </message>
    <message>
        <source>Cut offset:</source>
        <translation>切割偏移：</translation>
    </message>
    <message>
        <source>Blade/kerf compensation:</source>
        <translation>刀具/刀缝补偿：</translation>
    </message>
    <message>
        <source>Simplification:</source>
        <translation>简化：</translation>
    </message>
    <message>
        <source>HPGL units per mm:</source>
        <translation>HPGL 每毫米单位数：</translation>
    </message>
    <message>
        <source>G-code feed rate:</source>
        <translation>G 代码进给速度：</translation>
    </message>
    <message>
        <source>G-code safe Z:</source>
        <translation>G 代码安全 Z：</translation>
    </message>
    <message>
        <source>G-code cut Z:</source>
        <translation>G 代码切割 Z：</translation>
    </message>
    <message>
        <source>Registration mark size:</source>
        <translation>定位标记大小：</translation>
    </message>
    <message>
        <source>Registration mark margin:</source>
        <translation>定位标记边距：</translation>
    </message>
    <message>
        <source>Resolution (DPI):</source>
        <translation>分辨率 (DPI)：</translation>
    </message>
    <message>
        <source>Printer resolution (DPI):</source>
        <translation>打印机分辨率 (DPI)：</translation>
    </message>
    <message>
        <source>Proof image format:</source>
        <translation>打样图像格式：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>已导出 %1</translation>
    </message>
    <message>
        <source>PDF export</source>
        <translation>PDF 导出</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF 文件 (*.pdf);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Exported PDF %1</source>
        <translation>已导出 PDF %1</translation>
    </message>
    <message>
        <source>Could not export the PDF file.</source>
        <translation>无法导出 PDF 文件。</translation>
    </message>
    <message>
        <source>The PDF export plugin is not available.</source>
        <translation>PDF 导出插件不可用。</translation>
    </message>
    <message>
        <source>SVG export</source>
        <translation>SVG 导出</translation>
    </message>
    <message>
        <source>Export SVG</source>
        <translation>导出 SVG</translation>
    </message>
    <message>
        <source>SVG files (*.svg);;All files (*)</source>
        <translation>SVG 文件 (*.svg);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Exported SVG %1</source>
        <translation>已导出 SVG %1</translation>
    </message>
    <message>
        <source>Could not export the SVG file.</source>
        <translation>无法导出 SVG 文件。</translation>
    </message>
    <message>
        <source>The SVG export plugin is not available.</source>
        <translation>SVG 导出插件不可用。</translation>
    </message>
    <message>
        <source>TIFF/PNG export</source>
        <translation>TIFF/PNG 导出</translation>
    </message>
    <message>
        <source>Export TIFF/PNG</source>
        <translation>导出 TIFF/PNG</translation>
    </message>
    <message>
        <source>TIFF images (*.tiff *.tif);;PNG images (*.png);;All files (*)</source>
        <translation>TIFF 图像 (*.tiff *.tif);;PNG 图像 (*.png);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The TIFF export plugin is not available.</source>
        <translation>TIFF 导出插件不可用。</translation>
    </message>
    <message>
        <source>EPL export</source>
        <translation>EPL 导出</translation>
    </message>
    <message>
        <source>Export EPL</source>
        <translation>导出 EPL</translation>
    </message>
    <message>
        <source>EPL files (*.epl);;All files (*)</source>
        <translation>EPL 文件 (*.epl);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The EPL export plugin is not available.</source>
        <translation>EPL 导出插件不可用。</translation>
    </message>
    <message>
        <source>ZPL export</source>
        <translation>ZPL 导出</translation>
    </message>
    <message>
        <source>Export ZPL</source>
        <translation>导出 ZPL</translation>
    </message>
    <message>
        <source>ZPL files (*.zpl);;All files (*)</source>
        <translation>ZPL 文件 (*.zpl);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The ZPL export plugin is not available.</source>
        <translation>ZPL 导出插件不可用。</translation>
    </message>
    <message>
        <source>TSPL export</source>
        <translation>TSPL 导出</translation>
    </message>
    <message>
        <source>Export TSPL</source>
        <translation>导出 TSPL</translation>
    </message>
    <message>
        <source>TSPL files (*.tspl *.prn);;All files (*)</source>
        <translation>TSPL 文件 (*.tspl *.prn);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>打印浓度：</translation>
    </message>
    <message>
        <source>Gap (mm):</source>
        <translation>间隙 (mm)：</translation>
    </message>
    <message>
        <source>The TSPL export plugin is not available.</source>
        <translation>TSPL 导出插件不可用。</translation>
    </message>
    <message>
        <source>CPCL export</source>
        <translation>CPCL 导出</translation>
    </message>
    <message>
        <source>Export CPCL</source>
        <translation>导出 CPCL</translation>
    </message>
    <message>
        <source>CPCL files (*.cpcl *.prn);;All files (*)</source>
        <translation>CPCL 文件 (*.cpcl *.prn);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Tone:</source>
        <translation>色调：</translation>
    </message>
    <message>
        <source>The CPCL export plugin is not available.</source>
        <translation>CPCL 导出插件不可用。</translation>
    </message>
    <message>
        <source>SATO SBPL export</source>
        <translation>SATO SBPL 导出</translation>
    </message>
    <message>
        <source>Export SBPL</source>
        <translation>导出 SBPL</translation>
    </message>
    <message>
        <source>SBPL files (*.sbpl *.prn);;All files (*)</source>
        <translation>SBPL 文件 (*.sbpl *.prn);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>黑度：</translation>
    </message>
    <message>
        <source>The SBPL export plugin is not available.</source>
        <translation>SBPL 导出插件不可用。</translation>
    </message>
    <message>
        <source>separation export</source>
        <translation>分色导出</translation>
    </message>
    <message>
        <source>Export Separation Proofs</source>
        <translation>导出分色打样</translation>
    </message>
    <message>
        <source>Exported separation proofs to %1</source>
        <translation>已将分色打样导出到 %1</translation>
    </message>
    <message>
        <source>The separation proof export plugin is not available.</source>
        <translation>分色打样导出插件不可用。</translation>
    </message>
    <message>
        <source>white plate export</source>
        <translation>白色印版导出</translation>
    </message>
    <message>
        <source>Export White Plate Proof</source>
        <translation>导出白色印版打样</translation>
    </message>
    <message>
        <source>PNG images (*.png);;TIFF images (*.tiff *.tif);;All files (*)</source>
        <translation>PNG 图像 (*.png);;TIFF 图像 (*.tiff *.tif);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Exported white plate proof %1</source>
        <translation>已导出白色印版打样 %1</translation>
    </message>
    <message>
        <source>The white plate proof export plugin is not available.</source>
        <translation>白色印版打样导出插件不可用。</translation>
    </message>
    <message>
        <source>CMYK plate export</source>
        <translation>CMYK 印版导出</translation>
    </message>
    <message>
        <source>Export CMYK Plate Proofs</source>
        <translation>导出 CMYK 印版打样</translation>
    </message>
    <message>
        <source>Exported CMYK plate proofs to %1</source>
        <translation>已将 CMYK 印版打样导出到 %1</translation>
    </message>
    <message>
        <source>The CMYK plate proof export plugin is not available.</source>
        <translation>CMYK 印版打样导出插件不可用。</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>导入 SVG</translation>
    </message>
    <message>
        <source>SVG files (*.svg *.svgz);;All files (*)</source>
        <translation>SVG 文件 (*.svg *.svgz);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The SVG import plugin is not available.</source>
        <translation>SVG 导入插件不可用。</translation>
    </message>
    <message>
        <source>Could not import the SVG file.</source>
        <translation>无法导入 SVG 文件。</translation>
    </message>
    <message>
        <source>Import PDF</source>
        <translation>导入 PDF</translation>
    </message>
    <message>
        <source>The PDF import plugin is not available.</source>
        <translation>PDF 导入插件不可用。</translation>
    </message>
    <message>
        <source>Could not import the PDF file.</source>
        <translation>无法导入 PDF 文件。</translation>
    </message>
    <message>
        <source>Prepress Validation</source>
        <translation>印前检查</translation>
    </message>
    <message>
        <source>Open or create a label document before running prepress validation.</source>
        <translation>运行印前检查前，请先打开或创建标签文档。</translation>
    </message>
    <message>
        <source>The prepress validation plugin is not available.</source>
        <translation>印前检查插件不可用。</translation>
    </message>
    <message>
        <source>No prepress issue found.</source>
        <translation>未发现印前问题。</translation>
    </message>
    <message>
        <source>Prepress validation report copied.</source>
        <translation>印前检查报告已复制。</translation>
    </message>
    <message>
        <source>Prepress validation report saved.</source>
        <translation>印前检查报告已保存。</translation>
    </message>
    <message>
        <source>Color/RIP Audit</source>
        <translation>颜色/RIP 审核</translation>
    </message>
    <message>
        <source>Open or create a label document before running the Color/RIP audit.</source>
        <translation>运行颜色/RIP 审核前，请先打开或创建标签文档。</translation>
    </message>
    <message>
        <source>The Color/RIP audit plugin is not available.</source>
        <translation>颜色/RIP 审核插件不可用。</translation>
    </message>
    <message>
        <source>No Color/RIP issue found.</source>
        <translation>未发现颜色/RIP 问题。</translation>
    </message>
    <message>
        <source>Color/RIP audit report copied.</source>
        <translation>颜色/RIP 审核报告已复制。</translation>
    </message>
    <message>
        <source>Color/RIP audit report saved.</source>
        <translation>颜色/RIP 审核报告已保存。</translation>
    </message>
    <message>
        <source>Ink Coverage Audit</source>
        <translation>墨量覆盖审核</translation>
    </message>
    <message>
        <source>Open or create a label document before running the ink coverage audit.</source>
        <translation>运行墨量覆盖审核前，请先打开或创建标签文档。</translation>
    </message>
    <message>
        <source>The ink coverage audit plugin is not available.</source>
        <translation>墨量覆盖审核插件不可用。</translation>
    </message>
    <message>
        <source>No ink coverage issue found.</source>
        <translation>未发现墨量覆盖问题。</translation>
    </message>
    <message>
        <source>Ink coverage audit report copied.</source>
        <translation>墨量覆盖审核报告已复制。</translation>
    </message>
    <message>
        <source>Ink coverage audit report saved.</source>
        <translation>墨量覆盖审核报告已保存。</translation>
    </message>
    <message>
        <source>Barcode Validation</source>
        <translation>条形码验证</translation>
    </message>
    <message>
        <source>Open or create a label document before running barcode validation.</source>
        <translation>运行条形码验证前，请先打开或创建标签文档。</translation>
    </message>
    <message>
        <source>The barcode validation plugin is not available.</source>
        <translation>条形码验证插件不可用。</translation>
    </message>
    <message>
        <source>No barcode issue found.</source>
        <translation>未发现条形码问题。</translation>
    </message>
    <message>
        <source>Barcode validation report copied.</source>
        <translation>条形码验证报告已复制。</translation>
    </message>
    <message>
        <source>Barcode validation report saved.</source>
        <translation>条形码验证报告已保存。</translation>
    </message>
    <message>
        <source>Approved BAT proof is required before queueing production.</source>
        <translation>加入生产队列前需要已批准的付印打样。</translation>
    </message>
    <message>
        <source>BAT proof file format is invalid.</source>
        <translation>付印打样文件格式无效。</translation>
    </message>
    <message>
        <source>Save Production Ticket</source>
        <translation>保存生产单</translation>
    </message>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>JSON 文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Production ticket saved</source>
        <translation>生产单已保存</translation>
    </message>
    <message>
        <source>Could not write production ticket:
%1</source>
        <translation>无法写入生产单：
%1</translation>
    </message>
    <message>
        <source>Save Production Readiness</source>
        <translation>保存生产就绪情况</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Production readiness saved</source>
        <translation>生产就绪情况已保存</translation>
    </message>
    <message>
        <source>Could not write production readiness:
%1</source>
        <translation>无法写入生产就绪情况：
%1</translation>
    </message>
    <message>
        <source>Save Production Preflight</source>
        <translation>保存生产预检</translation>
    </message>
    <message>
        <source>Production preflight saved</source>
        <translation>生产预检已保存</translation>
    </message>
    <message>
        <source>Could not write production preflight:
%1</source>
        <translation>无法写入生产预检：
%1</translation>
    </message>
    <message>
        <source>Save Version Snapshot</source>
        <translation>保存版本快照</translation>
    </message>
    <message>
        <source>Version snapshot saved</source>
        <translation>版本快照已保存</translation>
    </message>
    <message>
        <source>Could not write version snapshot:
%1</source>
        <translation>无法写入版本快照：
%1</translation>
    </message>
    <message>
        <source>TALV RIP hotfolder / NanoPi</source>
        <translation>TALV RIP 热文件夹 / NanoPi</translation>
    </message>
    <message>
        <source>RIP package export</source>
        <translation>RIP 包导出</translation>
    </message>
    <message>
        <source>Official printer driver</source>
        <translation>官方打印机驱动程序</translation>
    </message>
    <message>
        <source>PDF/TIFF handoff</source>
        <translation>PDF/TIFF 交接</translation>
    </message>
    <message>
        <source>Queue only</source>
        <translation>仅加入队列</translation>
    </message>
    <message>
        <source>Mark Sent</source>
        <translation>标记为已发送</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>批准</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>驳回</translation>
    </message>
    <message>
        <source>Expire</source>
        <translation>设为过期</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>已批准</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>已驳回</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>Enter barcode data.</source>
        <translation>请输入条形码数据。</translation>
    </message>
    <message>
        <source>This barcode style is not available in the local renderer.</source>
        <translation>本地渲染器不支持此条形码样式。</translation>
    </message>
    <message>
        <source>Invalid data for this barcode type.</source>
        <translation>数据对此条形码类型无效。</translation>
    </message>
    <message>
        <source>Invalid: %1</source>
        <translation>无效：%1</translation>
    </message>
    <message>
        <source>Valid with warning: %1</source>
        <translation>有效但有警告：%1</translation>
    </message>
    <message>
        <source>Valid - HRI: %1</source>
        <translation>有效 - 人眼可读字符：%1</translation>
    </message>
    <message>
        <source>Machine-readable value: %1</source>
        <translation>机读值：%1</translation>
    </message>
    <message>
        <source>Valid.</source>
        <translation>有效。</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Manual barcode setup.</source>
        <translation>手动设置条形码。</translation>
    </message>
    <message>
        <source>Medical UDI - GS1 DataMatrix</source>
        <translation>医疗 UDI - GS1 DataMatrix</translation>
    </message>
    <message>
        <source>UDI sample with GTIN, expiry date, lot and serial. Data is GS1-validated before insertion.</source>
        <translation>包含 GTIN、失效日期、批号和序列号的 UDI 示例。插入前会按 GS1 规则验证数据。</translation>
    </message>
    <message>
        <source>Logistics SSCC - GS1-128</source>
        <translation>物流 SSCC - GS1-128</translation>
    </message>
    <message>
        <source>Logistics pallet/carton SSCC sample for warehouse and shipping labels.</source>
        <translation>用于仓储和发货标签的托盘/纸箱物流 SSCC 示例。</translation>
    </message>
    <message>
        <source>Food batch/expiry - GS1-128</source>
        <translation>食品批号/有效期 - GS1-128</translation>
    </message>
    <message>
        <source>Food traceability sample with GTIN, best-before date and batch number.</source>
        <translation>包含 GTIN、最佳食用日期和批号的食品追溯示例。</translation>
    </message>
    <message>
        <source>Product traceability QR</source>
        <translation>产品追溯二维码</translation>
    </message>
    <message>
        <source>Generic QR code for product traceability or customer-facing links.</source>
        <translation>用于产品追溯或面向客户链接的通用二维码。</translation>
    </message>
    <message>
        <source>Barcode Assistant</source>
        <translation>条形码助手</translation>
    </message>
    <message>
        <source>Business preset</source>
        <translation>业务预设</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>码制</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Show human readable text</source>
        <translation>显示人眼可读字符</translation>
    </message>
    <message>
        <source>Enable check digit when supported</source>
        <translation>支持时启用校验位</translation>
    </message>
    <message>
        <source>Reserve quiet zone</source>
        <translation>保留静区</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Open or create a label document before inserting a barcode.</source>
        <translation>插入条形码前，请先打开或创建标签文档。</translation>
    </message>
    <message>
        <source>Barcode inserted</source>
        <translation>条形码已插入</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library</source>
        <translation>模板 &amp; 素材库</translation>
    </message>
    <message>
        <source>Open or create a label document before inserting an asset.</source>
        <translation>插入素材前，请先打开或创建标签文档。</translation>
    </message>
    <message>
        <source>Select an asset entry first.</source>
        <translation>请先选择素材条目。</translation>
    </message>
    <message>
        <source>The selected reusable object asset is empty or invalid.</source>
        <translation>所选可复用对象素材为空或无效。</translation>
    </message>
    <message>
        <source>Insert Reusable Object</source>
        <translation>插入可复用对象</translation>
    </message>
    <message>
        <source>Insert Library Asset</source>
        <translation>插入素材库素材</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Could not open catalog:
%1</source>
        <translation>无法打开目录：
%1</translation>
    </message>
    <message>
        <source>Catalog is not valid JSON:
%1</source>
        <translation>目录不是有效的 JSON：
%1</translation>
    </message>
    <message>
        <source>Template packs</source>
        <translation>模板包</translation>
    </message>
    <message>
        <source>Template pack</source>
        <translation>模板包</translation>
    </message>
    <message>
        <source>Asset packs</source>
        <translation>素材包</translation>
    </message>
    <message>
        <source>Asset pack</source>
        <translation>素材包</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>素材</translation>
    </message>
    <message>
        <source>Local reusable objects</source>
        <translation>本地可复用对象</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Reusable object</source>
        <translation>可复用对象</translation>
    </message>
    <message>
        <source>Validate Reusable Object Library</source>
        <translation>验证可复用对象库</translation>
    </message>
    <message>
        <source>Reusable object library validated</source>
        <translation>可复用对象库已验证</translation>
    </message>
    <message>
        <source>Reusable object validation report copied</source>
        <translation>可复用对象验证报告已复制</translation>
    </message>
    <message>
        <source>Save Validation Report</source>
        <translation>保存验证报告</translation>
    </message>
    <message>
        <source>Could not write validation report:
%1</source>
        <translation>无法写入验证报告：
%1</translation>
    </message>
    <message>
        <source>Reusable object validation report saved</source>
        <translation>可复用对象验证报告已保存</translation>
    </message>
    <message>
        <source>Select one or more objects in the document before saving a reusable object.</source>
        <translation>保存可复用对象前，请在文档中选择一个或多个对象。</translation>
    </message>
    <message>
        <source>Could not resolve the reusable object library folder.</source>
        <translation>无法确定可复用对象库文件夹。</translation>
    </message>
    <message>
        <source>Could not create the reusable object library folder:
%1</source>
        <translation>无法创建可复用对象库文件夹：
%1</translation>
    </message>
    <message>
        <source>Reusable object %1</source>
        <translation>可复用对象 %1</translation>
    </message>
    <message>
        <source>Save Reusable Object</source>
        <translation>保存可复用对象</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Could not write reusable object asset:
%1</source>
        <translation>无法写入可复用对象素材：
%1</translation>
    </message>
    <message>
        <source>Reusable object saved</source>
        <translation>可复用对象已保存</translation>
    </message>
    <message>
        <source>Reusable object path copied</source>
        <translation>可复用对象路径已复制</translation>
    </message>
    <message>
        <source>Reusable object revealed</source>
        <translation>已显示可复用对象位置</translation>
    </message>
    <message>
        <source>Import Reusable Object</source>
        <translation>导入可复用对象</translation>
    </message>
    <message>
        <source>Reusable object assets (*.labelasset);;JSON files (*.json);;All files (*)</source>
        <translation>可复用对象素材 (*.labelasset);;JSON 文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Could not read reusable object asset:
%1</source>
        <translation>无法读取可复用对象素材：
%1</translation>
    </message>
    <message>
        <source>The selected file is not a valid reusable object asset.</source>
        <translation>所选文件不是有效的可复用对象素材。</translation>
    </message>
    <message>
        <source>Could not import reusable object asset:
%1</source>
        <translation>无法导入可复用对象素材：
%1</translation>
    </message>
    <message>
        <source>Reusable object imported</source>
        <translation>可复用对象已导入</translation>
    </message>
    <message>
        <source>Export Reusable Object</source>
        <translation>导出可复用对象</translation>
    </message>
    <message>
        <source>Reusable object assets (*.labelasset);;All files (*)</source>
        <translation>可复用对象素材 (*.labelasset);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Reusable object exported</source>
        <translation>可复用对象已导出</translation>
    </message>
    <message>
        <source>Replace the existing file?
%1</source>
        <translation>要替换现有文件吗？
%1</translation>
    </message>
    <message>
        <source>Could not replace the existing file:
%1</source>
        <translation>无法替换现有文件：
%1</translation>
    </message>
    <message>
        <source>Could not export reusable object asset:
%1</source>
        <translation>无法导出可复用对象素材：
%1</translation>
    </message>
    <message>
        <source>Duplicate Reusable Object</source>
        <translation>创建可复用对象副本</translation>
    </message>
    <message>
        <source>Could not read reusable object:
%1</source>
        <translation>无法读取可复用对象：
%1</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 副本</translation>
    </message>
    <message>
        <source>Could not create reusable object duplicate:
%1</source>
        <translation>无法创建可复用对象副本：
%1</translation>
    </message>
    <message>
        <source>Reusable object duplicated</source>
        <translation>已创建可复用对象副本</translation>
    </message>
    <message>
        <source>Update Reusable Object</source>
        <translation>更新可复用对象</translation>
    </message>
    <message>
        <source>Select one or more document objects before updating the reusable object.</source>
        <translation>更新可复用对象前，请选择一个或多个文档对象。</translation>
    </message>
    <message>
        <source>Replace the reusable object&apos;s stored content with the current document selection?
%1</source>
        <translation>要用当前文档中的选择替换可复用对象中保存的内容吗？
%1</translation>
    </message>
    <message>
        <source>The selected file is not a reusable object asset.</source>
        <translation>所选文件不是可复用对象素材。</translation>
    </message>
    <message>
        <source>Could not update reusable object:
%1</source>
        <translation>无法更新可复用对象：
%1</translation>
    </message>
    <message>
        <source>Reusable object updated</source>
        <translation>可复用对象已更新</translation>
    </message>
    <message>
        <source>Rename Local Reusable Object</source>
        <translation>重命名本地可复用对象</translation>
    </message>
    <message>
        <source>Reusable object metadata was updated, but the file could not be renamed.</source>
        <translation>可复用对象的元数据已更新，但无法重命名文件。</translation>
    </message>
    <message>
        <source>Reusable object renamed</source>
        <translation>可复用对象已重命名</translation>
    </message>
    <message>
        <source>Delete Local Reusable Object</source>
        <translation>删除本地可复用对象</translation>
    </message>
    <message>
        <source>Delete this reusable object?
%1</source>
        <translation>要删除此可复用对象吗？
%1</translation>
    </message>
    <message>
        <source>Could not delete reusable object:
%1</source>
        <translation>无法删除可复用对象：
%1</translation>
    </message>
    <message>
        <source>Reusable object deleted</source>
        <translation>可复用对象已删除</translation>
    </message>
    <message>
        <source>Reusable object library refreshed</source>
        <translation>可复用对象库已刷新</translation>
    </message>
    <message>
        <source>Select a template with variables first.</source>
        <translation>请先选择带变量的模板。</translation>
    </message>
    <message>
        <source>Select a template with sample data first.</source>
        <translation>请先选择带示例数据的模板。</translation>
    </message>
    <message>
        <source>Save Sample CSV</source>
        <translation>保存示例 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Unable to write the selected CSV file.</source>
        <translation>无法写入所选 CSV 文件。</translation>
    </message>
    <message>
        <source>Select a template or asset first.</source>
        <translation>请先选择模板或素材。</translation>
    </message>
    <message>
        <source>Save Now</source>
        <translation>立即保存</translation>
    </message>
    <message>
        <source>Archive Saved File Only</source>
        <translation>仅归档已保存的文件</translation>
    </message>
    <message>
        <source>Project Version Snapshot</source>
        <translation>项目版本快照</translation>
    </message>
    <message>
        <source>Could not write snapshot file:
%1</source>
        <translation>无法写入快照文件：
%1</translation>
    </message>
    <message>
        <source>Project snapshot: %1 objects, %2 spot colors, modified: %3</source>
        <translation>项目快照：%1 个对象，%2 种专色，已修改：%3</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Project version snapshot copied</source>
        <translation>项目版本快照已复制</translation>
    </message>
    <message>
        <source>Save Project Version Snapshot</source>
        <translation>保存项目版本快照</translation>
    </message>
    <message>
        <source>Project version snapshot saved</source>
        <translation>项目版本快照已保存</translation>
    </message>
    <message>
        <source>The current label has unsaved changes.</source>
        <translation>当前标签有未保存的更改。</translation>
    </message>
    <message>
        <source>Save before adding this project to history so the archived document copy contains the latest edits.</source>
        <translation>请先保存再将此项目加入历史记录，以便归档的文档副本包含最新编辑。</translation>
    </message>
    <message>
        <source>The document is still modified. History entry was not created.</source>
        <translation>文档仍处于已修改状态。未创建历史记录条目。</translation>
    </message>
    <message>
        <source>Could not resolve the project version history folder.</source>
        <translation>无法确定项目版本历史记录文件夹。</translation>
    </message>
    <message>
        <source>Could not create the project version history folder:
%1</source>
        <translation>无法创建项目版本历史记录文件夹：
%1</translation>
    </message>
    <message>
        <source>Could not copy the current document file into history.</source>
        <translation>无法将当前文档文件复制到历史记录中。</translation>
    </message>
    <message>
        <source>Save the label document before creating a restorable history entry.</source>
        <translation>创建可恢复的历史记录条目前，请先保存标签文档。</translation>
    </message>
    <message>
        <source>Project version snapshot saved to history</source>
        <translation>项目版本快照已保存到历史记录</translation>
    </message>
    <message>
        <source>Compare Project Version Snapshot</source>
        <translation>比较项目版本快照</translation>
    </message>
    <message>
        <source>Could not read snapshot file:
%1</source>
        <translation>无法读取快照文件：
%1</translation>
    </message>
    <message>
        <source>Open or create a label project first.</source>
        <translation>请先打开或创建标签项目。</translation>
    </message>
    <message>
        <source>Report format: TALV_REUSABLE_OBJECT_LIBRARY_VALIDATION</source>
        <translation>报告格式：TALV_REUSABLE_OBJECT_LIBRARY_VALIDATION</translation>
    </message>
    <message>
        <source>Report schema: 1.0</source>
        <translation>报告架构：1.0</translation>
    </message>
    <message>
        <source>Generated at: %1 UTC</source>
        <translation>生成时间：%1 UTC</translation>
    </message>
    <message>
        <source>Application version: %1</source>
        <translation>应用程序版本：%1</translation>
    </message>
    <message>
        <source>Catalog path: %1</source>
        <translation>目录路径：%1</translation>
    </message>
    <message>
        <source>Reusable object library: %1</source>
        <translation>可复用对象库：%1</translation>
    </message>
    <message>
        <source>%1 file(s) checked, %2 valid, %3 issue(s).</source>
        <translation>已检查 %1 个文件，%2 个有效，%3 个问题。</translation>
    </message>
    <message>
        <source>Project Version Snapshot comparison</source>
        <translation>项目版本快照比较</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>参照：%1</translation>
    </message>
    <message>
        <source>Current snapshot: %1</source>
        <translation>当前快照：%1</translation>
    </message>
    <message>
        <source>- Added objects: %1</source>
        <translation>- 新增对象：%1</translation>
    </message>
    <message>
        <source>- Removed objects: %1</source>
        <translation>- 移除对象：%1</translation>
    </message>
    <message>
        <source>- Changed objects: %1</source>
        <translation>- 更改对象：%1</translation>
    </message>
    <message>
        <source>No tracked differences detected.</source>
        <translation>未检测到跟踪的差异。</translation>
    </message>
    <message>
        <source>Project Snapshot Comparison</source>
        <translation>项目快照比较</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>复制报告</translation>
    </message>
    <message>
        <source>Project snapshot comparison copied</source>
        <translation>项目快照比较已复制</translation>
    </message>
    <message>
        <source>Project Snapshot History</source>
        <translation>项目快照历史记录</translation>
    </message>
    <message>
        <source>History folder: %1</source>
        <translation>历史记录文件夹：%1</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>专色</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>restorable</source>
        <translation>可恢复</translation>
    </message>
    <message>
        <source>metadata only</source>
        <translation>仅元数据</translation>
    </message>
    <message>
        <source>History folder: %1
%2 snapshot(s)</source>
        <translation>历史记录文件夹：%1
%2 个快照</translation>
    </message>
    <message>
        <source>Select a snapshot first.</source>
        <translation>请先选择快照。</translation>
    </message>
    <message>
        <source>Could not read the selected snapshot.</source>
        <translation>无法读取所选快照。</translation>
    </message>
    <message>
        <source>This snapshot has no restorable document copy.</source>
        <translation>此快照没有可恢复的文档副本。</translation>
    </message>
    <message>
        <source>Restore Project Snapshot Copy</source>
        <translation>恢复项目快照的文档副本</translation>
    </message>
    <message>
        <source>Label documents (*.quorvel *.xml);;All files (*)</source>
        <translation>标签文档 (*.quorvel *.xml);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Project snapshot document copy restored</source>
        <translation>已恢复项目快照的文档副本</translation>
    </message>
    <message>
        <source>Could not restore the archived document copy.</source>
        <translation>无法恢复归档的文档副本。</translation>
    </message>
    <message>
        <source>Project snapshot path copied</source>
        <translation>项目快照路径已复制</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>short-run</source>
        <translation>短版</translation>
    </message>
    <message>
        <source>max %1 labels</source>
        <translation>最多 %1 个标签</translation>
    </message>
    <message>
        <source>printers: %1</source>
        <translation>打印机：%1</translation>
    </message>
    <message>
        <source>Search templates, assets, industries, features...</source>
        <translation>搜索模板、素材、行业、功能...</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>行业</translation>
    </message>
    <message>
        <source>%1 | %2 | Create label: %3 | Insert asset: %4%5</source>
        <translation>%1 | %2 | 创建标签：%3 | 插入素材：%4%5</translation>
    </message>
    <message>
        <source>Select a template entry with a page size first.</source>
        <translation>请先选择带页面尺寸的模板条目。</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library catalog was not found in the plugin folders.</source>
        <translation>在插件文件夹中未找到模板 &amp; 素材库目录。</translation>
    </message>
    <message>
        <source>E-commerce Connectors</source>
        <translation>电子商务连接器</translation>
    </message>
    <message>
        <source>Prepare Workspace</source>
        <translation>准备工作区</translation>
    </message>
    <message>
        <source>Open E-commerce Folder</source>
        <translation>打开电子商务文件夹</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>工作区</translation>
    </message>
    <message>
        <source>Create Manual Order</source>
        <translation>创建手动订单</translation>
    </message>
    <message>
        <source>Import Order JSON</source>
        <translation>导入订单 JSON</translation>
    </message>
    <message>
        <source>Add SKU Mapping</source>
        <translation>添加 SKU 映射</translation>
    </message>
    <message>
        <source>Apply SKU Mapping</source>
        <translation>应用 SKU 映射</translation>
    </message>
    <message>
        <source>Route to Proof</source>
        <translation>转到打样</translation>
    </message>
    <message>
        <source>Route to Production</source>
        <translation>转到生产</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>复制诊断信息</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>订单 ID</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>打样</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>%1 e-commerce order file(s). Select an order to inspect or route it.</source>
        <translation>%1 个电子商务订单文件。请选择要检查或分派的订单。</translation>
    </message>
    <message>
        <source>Validation errors:</source>
        <translation>验证错误：</translation>
    </message>
    <message>
        <source>Select E-commerce Workspace</source>
        <translation>选择电子商务工作区</translation>
    </message>
    <message>
        <source>E-commerce workspace is ready.</source>
        <translation>电子商务工作区已就绪。</translation>
    </message>
    <message>
        <source>Could not prepare e-commerce workspace.</source>
        <translation>无法准备电子商务工作区。</translation>
    </message>
    <message>
        <source>Create Manual E-commerce Order</source>
        <translation>创建手动电子商务订单</translation>
    </message>
    <message>
        <source>Template ID</source>
        <translation>模板 ID</translation>
    </message>
    <message>
        <source>Proof required before production</source>
        <translation>生产前需要打样</translation>
    </message>
    <message>
        <source>Variables JSON</source>
        <translation>变量 JSON</translation>
    </message>
    <message>
        <source>Order has validation errors:
%1</source>
        <translation>订单存在验证错误：
%1</translation>
    </message>
    <message>
        <source>Could not write order.</source>
        <translation>无法写入订单。</translation>
    </message>
    <message>
        <source>Import E-commerce Order JSON</source>
        <translation>导入电子商务订单 JSON</translation>
    </message>
    <message>
        <source>JSON files (*.json *.order.json);;All files (*)</source>
        <translation>JSON 文件 (*.json *.order.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Could not import order.</source>
        <translation>无法导入订单。</translation>
    </message>
    <message>
        <source>Default route</source>
        <translation>默认路线</translation>
    </message>
    <message>
        <source>Default variables JSON</source>
        <translation>默认变量 JSON</translation>
    </message>
    <message>
        <source>SKU and template ID are required.</source>
        <translation>SKU 和模板 ID 为必填项。</translation>
    </message>
    <message>
        <source>Could not write SKU mapping.</source>
        <translation>无法写入 SKU 映射。</translation>
    </message>
    <message>
        <source>Select an order first.</source>
        <translation>请先选择订单。</translation>
    </message>
    <message>
        <source>No SKU mapping was found for %1.</source>
        <translation>未找到 %1 的 SKU 映射。</translation>
    </message>
    <message>
        <source>Could not write mapped order.</source>
        <translation>无法写入已映射的订单。</translation>
    </message>
    <message>
        <source>SKU mapping applied.</source>
        <translation>SKU 映射已应用。</translation>
    </message>
    <message>
        <source>Target file already exists.</source>
        <translation>目标文件已存在。</translation>
    </message>
    <message>
        <source>Could not route selected order.</source>
        <translation>无法分派所选订单。</translation>
    </message>
    <message>
        <source>E-commerce diagnostic copied.</source>
        <translation>电子商务诊断信息已复制。</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Mapped</source>
        <translation>已映射</translation>
    </message>
    <message>
        <source>Proof required</source>
        <translation>需要打样</translation>
    </message>
    <message>
        <source>Production ready</source>
        <translation>可以生产</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Could not prepare inventory folders before SQLite sync.</source>
        <translation>SQLite 同步前无法准备库存文件夹。</translation>
    </message>
    <message>
        <source>Could not open inventory SQLite database: %1</source>
        <translation>无法打开库存 SQLite 数据库：%1</translation>
    </message>
    <message>
        <source>Roll stock is below reorder threshold.</source>
        <translation>卷材库存低于补货阈值。</translation>
    </message>
    <message>
        <source>Media Inventory</source>
        <translation>介质库存</translation>
    </message>
    <message>
        <source>Open Inventory Folder</source>
        <translation>打开库存文件夹</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>添加介质</translation>
    </message>
    <message>
        <source>Add Roll</source>
        <translation>添加卷材</translation>
    </message>
    <message>
        <source>Create Consumption Movement</source>
        <translation>创建消耗变动</translation>
    </message>
    <message>
        <source>Apply Selected Movement</source>
        <translation>应用所选变动</translation>
    </message>
    <message>
        <source>Sync SQLite</source>
        <translation>同步 SQLite</translation>
    </message>
    <message>
        <source>Media ID</source>
        <translation>介质 ID</translation>
    </message>
    <message>
        <source>Width mm</source>
        <translation>宽度 mm</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>单位成本</translation>
    </message>
    <message>
        <source>Roll ID</source>
        <translation>卷 ID</translation>
    </message>
    <message>
        <source>Remaining mm</source>
        <translation>剩余 mm</translation>
    </message>
    <message>
        <source>Initial mm</source>
        <translation>初始 mm</translation>
    </message>
    <message>
        <source>Threshold mm</source>
        <translation>阈值 mm</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>变动</translation>
    </message>
    <message>
        <source>Label mm</source>
        <translation>标签 mm</translation>
    </message>
    <message>
        <source>Consumed mm</source>
        <translation>已消耗 mm</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Media Profiles</source>
        <translation>介质配置文件</translation>
    </message>
    <message>
        <source>Roll Stock</source>
        <translation>卷材库存</translation>
    </message>
    <message>
        <source>Stock Movements</source>
        <translation>库存变动</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>补货</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>%1 media / %2 rolls / %3 stock movement files / %4 alerts / %5 low-stock roll(s).</source>
        <translation>%1 种介质 / %2 卷 / %3 个库存变动文件 / %4 条提醒 / %5 卷库存不足。</translation>
    </message>
    <message>
        <source>Select Inventory Workspace</source>
        <translation>选择库存工作区</translation>
    </message>
    <message>
        <source>Inventory workspace is ready.</source>
        <translation>库存工作区已就绪。</translation>
    </message>
    <message>
        <source>Could not prepare inventory workspace.</source>
        <translation>无法准备库存工作区。</translation>
    </message>
    <message>
        <source>Could not write media profile.</source>
        <translation>无法写入介质配置文件。</translation>
    </message>
    <message>
        <source>Initial length</source>
        <translation>初始长度</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>剩余</translation>
    </message>
    <message>
        <source>Reorder threshold</source>
        <translation>补货阈值</translation>
    </message>
    <message>
        <source>Could not write roll stock file.</source>
        <translation>无法写入卷材库存文件。</translation>
    </message>
    <message>
        <source>Label length</source>
        <translation>标签长度</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>间隙</translation>
    </message>
    <message>
        <source>Setup waste</source>
        <translation>调机损耗</translation>
    </message>
    <message>
        <source>Calibration waste</source>
        <translation>校准损耗</translation>
    </message>
    <message>
        <source>Remaining before</source>
        <translation>变动前剩余</translation>
    </message>
    <message>
        <source>Could not write inventory movement.</source>
        <translation>无法写入库存变动。</translation>
    </message>
    <message>
        <source>Apply Movement</source>
        <translation>应用变动</translation>
    </message>
    <message>
        <source>Select an incoming stock movement first.</source>
        <translation>请先选择一条接收的库存变动。</translation>
    </message>
    <message>
        <source>The selected movement file was not found.</source>
        <translation>未找到所选变动文件。</translation>
    </message>
    <message>
        <source>Only movements from the Incoming queue can be applied.</source>
        <translation>只能应用接收队列中的变动。</translation>
    </message>
    <message>
        <source>The selected movement does not contain a roll ID.</source>
        <translation>所选变动不含卷 ID。</translation>
    </message>
    <message>
        <source>The roll stock file was not found for this movement.</source>
        <translation>未找到此变动对应的卷材库存文件。</translation>
    </message>
    <message>
        <source>Could not update the roll stock file.</source>
        <translation>无法更新卷材库存文件。</translation>
    </message>
    <message>
        <source>The stock was updated, but the movement could not be archived cleanly.</source>
        <translation>库存已更新，但变动未能正常归档。</translation>
    </message>
    <message>
        <source>Inventory movement applied.</source>
        <translation>库存变动已应用。</translation>
    </message>
    <message>
        <source>Inventory database sync failed:
%1</source>
        <translation>库存数据库同步失败：
%1</translation>
    </message>
    <message>
        <source>Inventory SQLite database synchronized.</source>
        <translation>库存 SQLite 数据库已同步。</translation>
    </message>
    <message>
        <source>Inventory database synchronized:
%1</source>
        <translation>库存数据库已同步：
%1</translation>
    </message>
    <message>
        <source>Inventory diagnostic copied.</source>
        <translation>库存诊断信息已复制。</translation>
    </message>
    <message>
        <source>Users &amp; Roles</source>
        <translation>用户 &amp; 角色</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>需要权限</translation>
    </message>
    <message>
        <source>The active operator &apos;%1&apos; is not allowed to use %2.
Required permission: %3</source>
        <translation>当前操作员“%1”无权使用 %2。
所需权限：%3</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>编辑用户</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Reset permissions from role</source>
        <translation>按角色重置权限</translation>
    </message>
    <message>
        <source>User name is required.</source>
        <translation>必须填写用户名。</translation>
    </message>
    <message>
        <source>Could not write the users store %1.</source>
        <translation>无法写入用户存储 %1。</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>编辑...</translation>
    </message>
    <message>
        <source>Set Active Operator</source>
        <translation>设为当前操作员</translation>
    </message>
    <message>
        <source>Import Profiles...</source>
        <translation>导入配置文件...</translation>
    </message>
    <message>
        <source>Export Profiles...</source>
        <translation>导出配置文件...</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>打开文件夹...</translation>
    </message>
    <message>
        <source>Copy Audit</source>
        <translation>复制审计日志</translation>
    </message>
    <message>
        <source>Audit trail</source>
        <translation>审计日志</translation>
    </message>
    <message>
        <source>Filter audit by operator, action or details</source>
        <translation>按操作员、操作或详细信息筛选审计日志</translation>
    </message>
    <message>
        <source>Refresh Audit</source>
        <translation>刷新审计日志</translation>
    </message>
    <message>
        <source>Save Filtered Audit...</source>
        <translation>保存筛选后的审计日志...</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Active operator: %1 | Enabled users: %2 | Local store: %3</source>
        <translation>当前操作员：%1 | 已启用用户：%2 | 本地存储：%3</translation>
    </message>
    <message>
        <source>Select a user first.</source>
        <translation>请先选择用户。</translation>
    </message>
    <message>
        <source>A user with this name already exists.</source>
        <translation>已存在同名用户。</translation>
    </message>
    <message>
        <source>Delete user &apos;%1&apos;?</source>
        <translation>要删除用户“%1”吗？</translation>
    </message>
    <message>
        <source>Disabled users cannot become the active operator.</source>
        <translation>已禁用的用户不能成为当前操作员。</translation>
    </message>
    <message>
        <source>Import User Profiles</source>
        <translation>导入用户配置文件</translation>
    </message>
    <message>
        <source>The selected file is not a valid JSON object.</source>
        <translation>所选文件不是有效的 JSON 对象。</translation>
    </message>
    <message>
        <source>Could not replace local user profiles.</source>
        <translation>无法替换本地用户配置文件。</translation>
    </message>
    <message>
        <source>User profiles imported. A local backup was created before replacement.</source>
        <translation>用户配置文件已导入。替换前已创建本地备份。</translation>
    </message>
    <message>
        <source>Export User Profiles</source>
        <translation>导出用户配置文件</translation>
    </message>
    <message>
        <source>Could not write selected profiles file.</source>
        <translation>无法写入所选配置文件。</translation>
    </message>
    <message>
        <source>Users &amp; Roles profiles exported.</source>
        <translation>用户 &amp; 角色配置文件已导出。</translation>
    </message>
    <message>
        <source>Filtered Users &amp; Roles audit copied.</source>
        <translation>已复制筛选后的用户 &amp; 角色审计日志。</translation>
    </message>
    <message>
        <source>Save Filtered Audit</source>
        <translation>保存筛选后的审计日志</translation>
    </message>
    <message>
        <source>JSON Lines (*.jsonl);;Text files (*.txt);;All files (*)</source>
        <translation>JSON Lines (*.jsonl);;文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Could not write audit file.</source>
        <translation>无法写入审计日志文件。</translation>
    </message>
    <message>
        <source>Filtered Users &amp; Roles audit saved.</source>
        <translation>已保存筛选后的用户 &amp; 角色审计日志。</translation>
    </message>
    <message>
        <source>The selected file does not contain any users.</source>
        <translation>所选文件不包含任何用户。</translation>
    </message>
    <message>
        <source>The selected file does not contain any valid user profiles.</source>
        <translation>所选文件不包含任何有效的用户配置文件。</translation>
    </message>
    <message>
        <source>The source ICC profile was not found:
%1</source>
        <translation>未找到源 ICC 配置文件：
%1</translation>
    </message>
    <message>
        <source>The destination ICC profile was not found:
%1</source>
        <translation>未找到目标 ICC 配置文件：
%1</translation>
    </message>
    <message>
        <source>The source ICC profile is not valid: %1</source>
        <translation>源 ICC 配置文件无效：%1</translation>
    </message>
    <message>
        <source>Use an ICC profile from a printer media profile?</source>
        <translation>使用打印机介质配置文件中的 ICC 配置文件吗？</translation>
    </message>
    <message>
        <source>No printer media profile plugin is available.</source>
        <translation>没有可用的打印机介质配置文件插件。</translation>
    </message>
    <message>
        <source>Printer model:</source>
        <translation>打印机型号：</translation>
    </message>
    <message>
        <source>No media profile with an ICC path is available for this printer.</source>
        <translation>此打印机没有带 ICC 路径的介质配置文件。</translation>
    </message>
    <message>
        <source>Media ICC profile:</source>
        <translation>介质 ICC 配置文件：</translation>
    </message>
    <message>
        <source>Printer Calibration</source>
        <translation>打印机校准</translation>
    </message>
    <message>
        <source>The printer calibration plugin is not available.</source>
        <translation>打印机校准插件不可用。</translation>
    </message>
    <message>
        <source>The printer calibration plugin does not expose any supported printer model.</source>
        <translation>打印机校准插件未提供任何受支持的打印机型号。</translation>
    </message>
    <message>
        <source>Select a recovery copy to open it as a project.</source>
        <translation>请选择要作为项目打开的恢复副本。</translation>
    </message>
    <message>
        <source>No autosaved recovery copies were found.</source>
        <translation>未找到自动保存的恢复副本。</translation>
    </message>
    <message>
        <source>Generated: %1</source>
        <translation>生成时间：%1</translation>
    </message>
    <message>
        <source>Report metadata:</source>
        <translation>报告元数据：</translation>
    </message>
    <message>
        <source>Issues:</source>
        <translation>问题：</translation>
    </message>
    <message>
        <source>OKI Media Profiles</source>
        <translation>OKI 介质配置文件</translation>
    </message>
    <message>
        <source>Material: %1</source>
        <translation>材料：%1</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>类型：%1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>来源：%1</translation>
    </message>
    <message>
        <source>%1 (external)</source>
        <translation>%1（外部）</translation>
    </message>
    <message>
        <source>Custom media</source>
        <translation>自定义介质</translation>
    </message>
    <message>
        <source>No external OKI media profile loaded. Folder: %1</source>
        <translation>未加载外部 OKI 介质配置文件。文件夹：%1</translation>
    </message>
    <message>
        <source>%1 external profile(s) loaded from %2</source>
        <translation>已从 %2 加载 %1 个外部配置文件</translation>
    </message>
    <message>
        <source>Could not prepare OKI media profiles folder.</source>
        <translation>无法准备 OKI 介质配置文件文件夹。</translation>
    </message>
    <message>
        <source>The bundled OKI media profile example was not found.</source>
        <translation>未找到随附的 OKI 介质配置文件示例。</translation>
    </message>
    <message>
        <source>The example already exists. Replace it?</source>
        <translation>示例已存在。要替换吗？</translation>
    </message>
    <message>
        <source>Could not copy the OKI media profile example.</source>
        <translation>无法复制 OKI 介质配置文件示例。</translation>
    </message>
    <message>
        <source>Example copied to:
%1</source>
        <translation>示例已复制到：
%1</translation>
    </message>
    <message>
        <source>Selected record %1: %2</source>
        <translation>所选记录 %1：%2</translation>
    </message>
    <message>
        <source>Last selected record %1: %2</source>
        <translation>最后所选记录 %1：%2</translation>
    </message>
    <message>
        <source>JSON parse error: %1</source>
        <translation>JSON 解析错误：%1</translation>
    </message>
    <message>
        <source>JSON data must be an object, an array, or an object with a records array.</source>
        <translation>JSON 数据必须是对象、数组，或带有 records 数组的对象。</translation>
    </message>
    <message>
        <source>Excel Data Source plugin is not available.</source>
        <translation>Excel 数据源插件不可用。</translation>
    </message>
    <message>
        <source>Header: %1</source>
        <translation>表头：%1</translation>
    </message>
    <message>
        <source>Fields: %1</source>
        <translation>字段：%1</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>列：%1</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000. Short-run target OK.</source>
        <translation>预计标签数：%1 / 5000。符合短版目标。</translation>
    </message>
    <message>
        <source>Production Job Ticket</source>
        <translation>生产作业单</translation>
    </message>
    <message>
        <source>Quillmark Vidavav production package</source>
        <translation>Quillmark Vidavav 生产包</translation>
    </message>
    <message>
        <source>Package ID: %1</source>
        <translation>包 ID：%1</translation>
    </message>
    <message>
        <source>Ticket Job ID: %1</source>
        <translation>作业单作业 ID：%1</translation>
    </message>
    <message>
        <source>Created UTC: %1</source>
        <translation>创建时间 (UTC)：%1</translation>
    </message>
    <message>
        <source>Document: %1</source>
        <translation>文档：%1</translation>
    </message>
    <message>
        <source>Target printer: %1</source>
        <translation>目标打印机：%1</translation>
    </message>
    <message>
        <source>Media: %1</source>
        <translation>介质：%1</translation>
    </message>
    <message>
        <source>Route: %1</source>
        <translation>路线：%1</translation>
    </message>
    <message>
        <source>Scheduled UTC: %1</source>
        <translation>计划时间 (UTC)：%1</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000</source>
        <translation>预计标签数：%1 / 5000</translation>
    </message>
    <message>
        <source>Readiness: %1</source>
        <translation>就绪情况：%1</translation>
    </message>
    <message>
        <source>Included files:</source>
        <translation>包含的文件：</translation>
    </message>
    <message>
        <source>Integrity:</source>
        <translation>完整性：</translation>
    </message>
    <message>
        <source>- manifest.json contains file sizes and SHA-256 hashes for the package files.</source>
        <translation>- manifest.json 包含包内文件的大小和 SHA-256 哈希值。</translation>
    </message>
    <message>
        <source>- production-ticket.json and manifest.json contain structured preflight checks.</source>
        <translation>- production-ticket.json 和 manifest.json 包含结构化的预检项。</translation>
    </message>
    <message>
        <source>- preflight.json contains the standalone production checks for operators and support.</source>
        <translation>- preflight.json 包含供操作员和技术支持使用的独立生产检查。</translation>
    </message>
    <message>
        <source>- version-snapshot.json records the app/document/data identity for traceability.</source>
        <translation>- version-snapshot.json 记录应用程序/文档/数据的标识，便于追溯。</translation>
    </message>
    <message>
        <source>Operator workflow:</source>
        <translation>操作员流程：</translation>
    </message>
    <message>
        <source>1. Check readiness.txt before printing.</source>
        <translation>1. 打印前检查 readiness.txt。</translation>
    </message>
    <message>
        <source>2. Review preflight.json before printing or queueing.</source>
        <translation>2. 打印或加入队列前查看 preflight.json。</translation>
    </message>
    <message>
        <source>3. Use production-ticket.json as the production handoff/job source.</source>
        <translation>3. 使用 production-ticket.json 作为生产交接/作业来源。</translation>
    </message>
    <message>
        <source>4. Keep version-snapshot.json with the job archive for traceability.</source>
        <translation>4. 将 version-snapshot.json 与作业归档一起保存，便于追溯。</translation>
    </message>
    <message>
        <source>5. Use label-document.* and data-source.* when present to reproduce the run.</source>
        <translation>5. 如有 label-document.* 和 data-source.*，用它们重现本次印刷。</translation>
    </message>
    <message>
        <source>Select Production Package Folder</source>
        <translation>选择生产包文件夹</translation>
    </message>
    <message>
        <source>Could not create production package folder:
%1</source>
        <translation>无法创建生产包文件夹：
%1</translation>
    </message>
    <message>
        <source>Could not write production package:
%1</source>
        <translation>无法写入生产包：
%1</translation>
    </message>
    <message>
        <source>Could not write package preflight:
%1</source>
        <translation>无法写入包预检：
%1</translation>
    </message>
    <message>
        <source>Could not write data sample in production package:
%1</source>
        <translation>无法在生产包中写入数据示例：
%1</translation>
    </message>
    <message>
        <source>Could not copy data source into production package:
%1</source>
        <translation>无法将数据源复制到生产包：
%1</translation>
    </message>
    <message>
        <source>Could not copy label document into production package:
%1</source>
        <translation>无法将标签文档复制到生产包：
%1</translation>
    </message>
    <message>
        <source>Could not write version snapshot in production package:
%1</source>
        <translation>无法在生产包中写入版本快照：
%1</translation>
    </message>
    <message>
        <source>Could not write package README:
%1</source>
        <translation>无法写入包 README：
%1</translation>
    </message>
    <message>
        <source>Could not verify package file:
%1</source>
        <translation>无法校验包文件：
%1</translation>
    </message>
    <message>
        <source>Could not hash package file:
%1</source>
        <translation>无法计算包文件哈希值：
%1</translation>
    </message>
    <message>
        <source>Could not write package manifest:
%1</source>
        <translation>无法写入包清单：
%1</translation>
    </message>
    <message>
        <source>Production package saved</source>
        <translation>生产包已保存</translation>
    </message>
    <message>
        <source>Production package saved in:
%1</source>
        <translation>生产包已保存到：
%1</translation>
    </message>
    <message>
        <source>OKI sheet media profile loaded from external JSON.</source>
        <translation>已从外部 JSON 加载 OKI 单张纸介质配置文件。</translation>
    </message>
    <message>
        <source>Generic OKI sheet media preset. For production, import the official OKI media definitions or a calibrated shop profile.</source>
        <translation>通用 OKI 单张纸介质预设。生产时请导入 OKI 官方介质定义或经过校准的本厂配置文件。</translation>
    </message>
    <message>
        <source>Could not prepare automation incoming folder:
%1</source>
        <translation>无法准备自动化接收文件夹：
%1</translation>
    </message>
    <message>
        <source>Could not queue file:
%1</source>
        <translation>无法将文件加入队列：
%1</translation>
    </message>
    <message>
        <source>Production ticket queued</source>
        <translation>生产单已加入队列</translation>
    </message>
    <message>
        <source>Production ticket queued in:
%1</source>
        <translation>生产单已加入队列：
%1</translation>
    </message>
    <message>
        <source>The label must be saved before queuing a render job. Save it now?</source>
        <translation>加入渲染作业前必须保存标签。现在保存吗？</translation>
    </message>
    <message>
        <source>Render job was not queued because the label is still unsaved or modified.</source>
        <translation>标签仍未保存或已修改，渲染作业未加入队列。</translation>
    </message>
    <message>
        <source>Render job was not queued:
%1</source>
        <translation>渲染作业未加入队列：
%1</translation>
    </message>
    <message>
        <source>Render job queued</source>
        <translation>渲染作业已加入队列</translation>
    </message>
    <message>
        <source>Render job queued in:
%1</source>
        <translation>渲染作业已加入队列：
%1</translation>
    </message>
    <message>
        <source>Save the label document before queueing a render job.</source>
        <translation>加入渲染作业前，请先保存标签文档。</translation>
    </message>
    <message>
        <source>The selected data file has no detected data records.</source>
        <translation>所选数据文件中未检测到数据记录。</translation>
    </message>
    <message>
        <source>The estimated run is above the 5000-label short-run target.</source>
        <translation>预计印量超出 5000 个标签的短版目标。</translation>
    </message>
    <message>
        <source>Media/profile is not specified.</source>
        <translation>未指定介质/配置文件。</translation>
    </message>
    <message>
        <source>Label width %1 mm exceeds selected printer maximum width %2 mm.</source>
        <translation>标签宽度 %1 mm 超出所选打印机的最大宽度 %2 mm。</translation>
    </message>
    <message>
        <source>Label width %1 mm exceeds selected media width %2 mm.</source>
        <translation>标签宽度 %1 mm 超出所选介质的宽度 %2 mm。</translation>
    </message>
    <message>
        <source>The document uses white ink objects but the selected printer profile has no white channel.</source>
        <translation>文档使用了白墨对象，但所选打印机配置文件没有白色通道。</translation>
    </message>
    <message>
        <source>OKI CMYK sheet printer is using a generic media preset; use an external OKI media JSON profile for production calibration.</source>
        <translation>OKI CMYK 单张纸打印机正在使用通用介质预设；生产校准请使用外部 OKI 介质 JSON 配置文件。</translation>
    </message>
    <message>
        <source>External OKI media profile has no destination ICC path; color output will rely on the driver/default profile.</source>
        <translation>外部 OKI 介质配置文件没有目标 ICC 路径；颜色输出将取决于驱动程序/默认配置文件。</translation>
    </message>
    <message>
        <source>Operator/workstation is not specified.</source>
        <translation>未指定操作员/工作站。</translation>
    </message>
    <message>
        <source>Quillmark Vidavav production readiness</source>
        <translation>Quillmark Vidavav 生产就绪情况</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>未指定</translation>
    </message>
    <message>
        <source>OKI sheet media profile: %1</source>
        <translation>OKI 单张纸介质配置文件：%1</translation>
    </message>
    <message>
        <source>external JSON</source>
        <translation>外部 JSON</translation>
    </message>
    <message>
        <source>generic preset</source>
        <translation>通用预设</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>missing file: %1</source>
        <translation>缺少文件：%1</translation>
    </message>
    <message>
        <source>OKI sheet ICC: %1</source>
        <translation>OKI 单张纸 ICC：%1</translation>
    </message>
    <message>
        <source>Label width: %1 mm</source>
        <translation>标签宽度：%1 mm</translation>
    </message>
    <message>
        <source>BAT approval: %1</source>
        <translation>付印审批：%1</translation>
    </message>
    <message>
        <source>BAT file: %1</source>
        <translation>付印文件：%1</translation>
    </message>
    <message>
        <source>Quantity: %1</source>
        <translation>数量：%1</translation>
    </message>
    <message>
        <source>Selected records: %1</source>
        <translation>所选记录：%1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>状态：%1</translation>
    </message>
    <message>
        <source>Queueable</source>
        <translation>可加入队列</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>已阻止</translation>
    </message>
    <message>
        <source>Blocking issues:</source>
        <translation>阻止问题：</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>警告：</translation>
    </message>
    <message>
        <source>Prepare a portable production ticket for short personalized color runs under 5000 labels.</source>
        <translation>为 5000 个标签以下的个性化彩色短版印刷准备可移植的生产单。</translation>
    </message>
    <message>
        <source> labels</source>
        <translation> 个标签</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Target printer</source>
        <translation>目标打印机</translation>
    </message>
    <message>
        <source>Production route</source>
        <translation>生产路线</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Not before</source>
        <translation>不早于</translation>
    </message>
    <message>
        <source>Custom media/profile, e.g. gloss PP 76x51, die-cut roll</source>
        <translation>自定义介质/配置文件，例如 光面 PP 76x51、模切卷标</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>介质</translation>
    </message>
    <message>
        <source>Copy Example</source>
        <translation>复制示例</translation>
    </message>
    <message>
        <source>OKI media profiles</source>
        <translation>OKI 介质配置文件</translation>
    </message>
    <message>
        <source>Paper source for sheet-fed printers such as OKI C651/C844.</source>
        <translation>OKI C651/C844 等单张纸打印机的纸张来源。</translation>
    </message>
    <message>
        <source>Sheet format for sheet-fed printers such as OKI C651/C844.</source>
        <translation>OKI C651/C844 等单张纸打印机的纸张格式。</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Sheet feed</source>
        <translation>进纸</translation>
    </message>
    <message>
        <source>No printer profile loaded.</source>
        <translation>未加载打印机配置文件。</translation>
    </message>
    <message>
        <source>Printer profile</source>
        <translation>打印机配置文件</translation>
    </message>
    <message>
        <source>Operator or workstation</source>
        <translation>操作员或工作站</translation>
    </message>
    <message>
        <source>Require approved BAT</source>
        <translation>要求已批准的付印样</translation>
    </message>
    <message>
        <source>Approved proof JSON from Tools &gt; Proof Approval</source>
        <translation>来自 工具 &gt; 打样审批 的已批准打样 JSON</translation>
    </message>
    <message>
        <source>Proof approval</source>
        <translation>打样审批</translation>
    </message>
    <message>
        <source>Select Approved BAT Proof</source>
        <translation>选择已批准的付印打样</translation>
    </message>
    <message>
        <source>Proof approval JSON (*.proof.json *.json);;All files (*)</source>
        <translation>打样审批 JSON (*.proof.json *.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>CSV / Excel / JSON data file used for this run</source>
        <translation>本次印刷使用的 CSV / Excel / JSON 数据文件</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>数据文件</translation>
    </message>
    <message>
        <source>Select Production Data</source>
        <translation>选择生产数据</translation>
    </message>
    <message>
        <source>Data files (*.csv *.xlsx *.json);;CSV files (*.csv);;Excel files (*.xlsx);;JSON files (*.json);;All files (*)</source>
        <translation>数据文件 (*.csv *.xlsx *.json);;CSV 文件 (*.csv);;Excel 文件 (*.xlsx);;JSON 文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>No variable data file selected.</source>
        <translation>未选择可变数据文件。</translation>
    </message>
    <message>
        <source>Data status</source>
        <translation>数据状态</translation>
    </message>
    <message>
        <source>CSV header and first record preview</source>
        <translation>CSV 表头和首条记录预览</translation>
    </message>
    <message>
        <source>Data sample</source>
        <translation>数据示例</translation>
    </message>
    <message>
        <source>First</source>
        <translation>首条</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>末条</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Estimated labels: 500 / 5000. Short-run target OK.</source>
        <translation>预计标签数：500 / 5000。符合短版目标。</translation>
    </message>
    <message>
        <source>Run estimate</source>
        <translation>印量估算</translation>
    </message>
    <message>
        <source>Ready for production queue.</source>
        <translation>可以加入生产队列。</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>就绪情况</translation>
    </message>
    <message>
        <source>Operator notes: proof required, substrate batch, calibration, delivery, reprint reason...</source>
        <translation>操作员备注：是否需要打样、承印物批次、校准、交付、重印原因...</translation>
    </message>
    <message>
        <source>Copy Data Sample</source>
        <translation>复制数据示例</translation>
    </message>
    <message>
        <source>Data sample copied</source>
        <translation>数据示例已复制</translation>
    </message>
    <message>
        <source>Copy Readiness</source>
        <translation>复制就绪情况</translation>
    </message>
    <message>
        <source>Production readiness copied</source>
        <translation>生产就绪情况已复制</translation>
    </message>
    <message>
        <source>Save Readiness...</source>
        <translation>保存就绪情况...</translation>
    </message>
    <message>
        <source>Copy Preflight</source>
        <translation>复制预检</translation>
    </message>
    <message>
        <source>Production preflight copied</source>
        <translation>生产预检已复制</translation>
    </message>
    <message>
        <source>Save Preflight...</source>
        <translation>保存预检...</translation>
    </message>
    <message>
        <source>Copy Version Snapshot</source>
        <translation>复制版本快照</translation>
    </message>
    <message>
        <source>Version snapshot copied</source>
        <translation>版本快照已复制</translation>
    </message>
    <message>
        <source>Save Version Snapshot...</source>
        <translation>保存版本快照...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>保存包...</translation>
    </message>
    <message>
        <source>Queue Ticket</source>
        <translation>将作业单加入队列</translation>
    </message>
    <message>
        <source>Queue Render Job</source>
        <translation>将渲染作业加入队列</translation>
    </message>
    <message>
        <source>Separations Preview...</source>
        <translation>分色预览...</translation>
    </message>
    <message>
        <source>Hotfolder Manager...</source>
        <translation>热文件夹管理器...</translation>
    </message>
    <message>
        <source>Data file not found. The path will still be stored in the job.</source>
        <translation>未找到数据文件。路径仍会保存在作业中。</translation>
    </message>
    <message>
        <source>CSV found, but no data records were detected after the header row.</source>
        <translation>找到 CSV，但表头行之后未检测到数据记录。</translation>
    </message>
    <message numerus="yes">
        <source>%n CSV record(s) detected. %1 column(s), %2 separated. Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>检测到 %n 条 CSV 记录。%1 列，分隔符：%2。“将渲染作业加入队列”只包含所选范围。</numerusform>
        </translation>
    </message>
    <message>
        <source>JSON found, but no object records were detected.</source>
        <translation>找到 JSON，但未检测到对象记录。</translation>
    </message>
    <message numerus="yes">
        <source>%n JSON record(s) detected. %1 field(s). Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>检测到 %n 条 JSON 记录。%1 个字段。“将渲染作业加入队列”只包含所选范围。</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel found, but no data records were detected after the header row.</source>
        <translation>找到 Excel，但表头行之后未检测到数据记录。</translation>
    </message>
    <message numerus="yes">
        <source>%n Excel record(s) detected. %1 column(s). Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>检测到 %n 条 Excel 记录。%1 列。“将渲染作业加入队列”只包含所选范围。</numerusform>
        </translation>
    </message>
    <message>
        <source>Non-CSV/JSON/Excel data file selected. It will be passed by path for the automation pipeline.</source>
        <translation>所选数据文件不是 CSV/JSON/Excel。它将以路径形式传给自动化流程。</translation>
    </message>
    <message>
        <source>File path: %1</source>
        <translation>文件路径：%1</translation>
    </message>
    <message>
        <source>Custom printer. No structured printer profile is loaded.</source>
        <translation>自定义打印机。未加载结构化的打印机配置文件。</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>配置文件：%1</translation>
    </message>
    <message>
        <source>Color: %1</source>
        <translation>颜色：%1</translation>
    </message>
    <message>
        <source>DPI: %1</source>
        <translation>DPI：%1</translation>
    </message>
    <message>
        <source>White: %1</source>
        <translation>白色：%1</translation>
    </message>
    <message>
        <source>Printer width: %1 mm</source>
        <translation>打印机宽度：%1 mm</translation>
    </message>
    <message>
        <source>Media: %1, %2 mm, %3</source>
        <translation>介质：%1，%2 mm，%3</translation>
    </message>
    <message>
        <source>Feed: %1</source>
        <translation>进纸：%1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>格式：%1</translation>
    </message>
    <message>
        <source>Needs attention before Queue Render Job: %1</source>
        <translation>“将渲染作业加入队列”前需要处理：%1</translation>
    </message>
    <message>
        <source>Queueable with warning: %1</source>
        <translation>可加入队列，但有警告：%1</translation>
    </message>
    <message>
        <source>Create or open a label before preparing a production ticket.</source>
        <translation>准备生产单前，请先创建或打开标签。</translation>
    </message>
    <message>
        <source>Proof Approval</source>
        <translation>打样审批</translation>
    </message>
    <message>
        <source>Short Run Assistant</source>
        <translation>短版印刷助手</translation>
    </message>
    <message>
        <source>Open Proof Folder</source>
        <translation>打开打样文件夹</translation>
    </message>
    <message>
        <source>Create Proof</source>
        <translation>创建打样</translation>
    </message>
    <message>
        <source>Import Proof JSON</source>
        <translation>导入打样 JSON</translation>
    </message>
    <message>
        <source>Generate Secure Link</source>
        <translation>生成安全链接</translation>
    </message>
    <message>
        <source>Open Asset</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Proof ID</source>
        <translation>打样 ID</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>订单</translation>
    </message>
    <message>
        <source>%1 proof file(s). Select a proof to inspect, send, approve or reject it.</source>
        <translation>%1 个打样文件。请选择要检查、发送、批准或驳回的打样。</translation>
    </message>
    <message>
        <source>Select Proof Workspace</source>
        <translation>选择打样工作区</translation>
    </message>
    <message>
        <source>Proof workspace is ready.</source>
        <translation>打样工作区已就绪。</translation>
    </message>
    <message>
        <source>Could not prepare proof workspace.</source>
        <translation>无法准备打样工作区。</translation>
    </message>
    <message>
        <source>Select a proof first.</source>
        <translation>请先选择打样。</translation>
    </message>
    <message>
        <source>Proof asset was not found.</source>
        <translation>未找到打样文件。</translation>
    </message>
    <message>
        <source>Proof diagnostic copied.</source>
        <translation>打样诊断信息已复制。</translation>
    </message>
    <message>
        <source>Proof has validation errors:
%1</source>
        <translation>打样存在验证错误：
%1</translation>
    </message>
    <message>
        <source>Could not write the proof portal page.</source>
        <translation>无法写入打样门户页面。</translation>
    </message>
    <message>
        <source>Could not update proof with approval link metadata.</source>
        <translation>无法用审批链接元数据更新打样。</translation>
    </message>
    <message>
        <source>Proof approval link copied.</source>
        <translation>打样审批链接已复制。</translation>
    </message>
    <message>
        <source>Select Proof Asset</source>
        <translation>选择打样文件</translation>
    </message>
    <message>
        <source>Proof assets (*.pdf *.png *.jpg *.jpeg);;All files (*)</source>
        <translation>打样文件 (*.pdf *.png *.jpg *.jpeg);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>客户名称</translation>
    </message>
    <message>
        <source>Customer email</source>
        <translation>客户电子邮件</translation>
    </message>
    <message>
        <source>Asset PDF/PNG</source>
        <translation>文件 PDF/PNG</translation>
    </message>
    <message>
        <source>Operator comment</source>
        <translation>操作员备注</translation>
    </message>
    <message>
        <source>Could not write proof.</source>
        <translation>无法写入打样。</translation>
    </message>
    <message>
        <source>JSON files (*.json *.proof.json);;All files (*)</source>
        <translation>JSON 文件 (*.json *.proof.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Could not import proof.</source>
        <translation>无法导入打样。</translation>
    </message>
    <message>
        <source>Could not update proof.</source>
        <translation>无法更新打样。</translation>
    </message>
    <message>
        <source>Prepare a short personalized color run under 5000 labels: choose a template, attach data, check white ink/RIP readiness, then send to production.</source>
        <translation>准备 5000 个标签以下的个性化彩色短版印刷：选择模板、附加数据、检查白墨/RIP 就绪情况，然后发送到生产。</translation>
    </message>
    <message>
        <source>Run quantity</source>
        <translation>印量</translation>
    </message>
    <message>
        <source>CSV or Excel file for personalized data</source>
        <translation>个性化数据的 CSV 或 Excel 文件</translation>
    </message>
    <message>
        <source>No white ink</source>
        <translation>无白墨</translation>
    </message>
    <message>
        <source>White under all artwork</source>
        <translation>所有图稿下铺白</translation>
    </message>
    <message>
        <source>White by object settings</source>
        <translation>按对象设置铺白</translation>
    </message>
    <message>
        <source>Spot white / Pantone-style mask</source>
        <translation>专色白 / Pantone 式蒙版</translation>
    </message>
    <message>
        <source>White mode</source>
        <translation>白色模式</translation>
    </message>
    <message>
        <source>External RIP hotfolder / NanoPi</source>
        <translation>外部 RIP 热文件夹 / NanoPi</translation>
    </message>
    <message>
        <source>macOS/CUPS printer backend</source>
        <translation>macOS/CUPS 打印机后端</translation>
    </message>
    <message>
        <source>Production queue only</source>
        <translation>仅生产队列</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Template Library...</source>
        <translation>模板库...</translation>
    </message>
    <message>
        <source>Open Merge Preview</source>
        <translation>打开合并预览</translation>
    </message>
    <message>
        <source>Copy Checklist</source>
        <translation>复制检查清单</translation>
    </message>
    <message>
        <source>Short run checklist</source>
        <translation>短版检查清单</translation>
    </message>
    <message>
        <source>- Quantity: %1 / 5000</source>
        <translation>- 数量：%1 / 5000</translation>
    </message>
    <message>
        <source>- Current label: %1</source>
        <translation>- 当前标签：%1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>已打开</translation>
    </message>
    <message>
        <source>missing - create one from Template &amp; Asset Library</source>
        <translation>缺失 - 请从模板 &amp; 素材库创建</translation>
    </message>
    <message>
        <source>- Data file: %1</source>
        <translation>- 数据文件：%1</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>- White mode: %1</source>
        <translation>- 白色模式：%1</translation>
    </message>
    <message>
        <source>- Destination: %1</source>
        <translation>- 目标：%1</translation>
    </message>
    <message>
        <source>Recommended flow</source>
        <translation>推荐流程</translation>
    </message>
    <message>
        <source>1. Create or open a short-run color template.</source>
        <translation>1. 创建或打开短版彩色模板。</translation>
    </message>
    <message>
        <source>2. Prepare CSV/Excel data and verify record preview in Merge.</source>
        <translation>2. 准备 CSV/Excel 数据，并在“合并”中核对记录预览。</translation>
    </message>
    <message>
        <source>3. Preview white/spot separations before RIP export.</source>
        <translation>3. RIP 导出前预览白色/专色分色。</translation>
    </message>
    <message>
        <source>4. Confirm hotfolder paths and send a small proof job first.</source>
        <translation>4. 确认热文件夹路径，并先发送一个小的打样作业。</translation>
    </message>
    <message>
        <source>5. Run the batch and keep the job in history for reprint.</source>
        <translation>5. 运行批次，并将作业保留在历史记录中以便重印。</translation>
    </message>
    <message>
        <source>Select Short Run Data</source>
        <translation>选择短版数据</translation>
    </message>
    <message>
        <source>Data files (*.csv *.xlsx);;CSV files (*.csv);;Excel files (*.xlsx);;All files (*)</source>
        <translation>数据文件 (*.csv *.xlsx);;CSV 文件 (*.csv);;Excel 文件 (*.xlsx);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Create or open a label before opening Merge preview.</source>
        <translation>打开合并预览前，请先创建或打开标签。</translation>
    </message>
    <message>
        <source>Create or open a label before previewing separations.</source>
        <translation>预览分色前，请先创建或打开标签。</translation>
    </message>
    <message>
        <source>Autosave failed: %1</source>
        <translation>自动保存失败：%1</translation>
    </message>
    <message>
        <source>TALV Library</source>
        <translation>TALV 素材库</translation>
    </message>
    <message>
        <source>Commands that need a permission stay refused until the file is repaired.</source>
        <translation>需要权限的命令将一直被拒绝，直到文件修复为止。</translation>
    </message>
    <message>
        <source>No active operator is chosen in the users store.</source>
        <translation>用户存储中未选择当前操作员。</translation>
    </message>
    <message>
        <source>The operator &apos;%1&apos; is not listed in the users store.</source>
        <translation>操作员“%1”未列在用户存储中。</translation>
    </message>
    <message>
        <source>The operator &apos;%1&apos; is disabled in the users store.</source>
        <translation>操作员“%1”在用户存储中已被禁用。</translation>
    </message>
    <message>
        <source>The file was left unchanged. Repair it, or move it away to start again with a new store, and open Users &amp; Roles again.</source>
        <translation>文件未作更改。请修复该文件，或将其移走以使用新的存储重新开始，然后再次打开“用户 &amp; 角色”。</translation>
    </message>
    <message>
        <source>Operators are chosen here without a password. The permissions guard against mistakes; they are not a login and keep out no one who can use this computer&apos;s account.</source>
        <translation>此处选择操作员无需密码。权限用于防止误操作；它不是登录机制，无法阻止能使用本机账户的任何人。</translation>
    </message>
    <message>
        <source>The users store %1 no longer exists.</source>
        <translation>用户存储 %1 已不存在。</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>未作任何更改。</translation>
    </message>
    <message>
        <source>This change would leave no enabled administrator, and no one could manage users any more. It was not saved.</source>
        <translation>此更改会导致没有启用的管理员，从而无人能够管理用户。更改未保存。</translation>
    </message>
    <message>
        <source>The change was saved, but it could not be recorded in the audit trail %1.</source>
        <translation>更改已保存，但无法记录到审计日志 %1。</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; was changed in another window meanwhile. The list now shows the users store as it is; try again.</source>
        <translation>用户“%1”已在另一个窗口中被更改。列表现在显示用户存储的当前内容；请重试。</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; was removed in another window meanwhile.</source>
        <translation>用户“%1”已在另一个窗口中被移除。</translation>
    </message>
    <message>
        <source>The selected file has no enabled administrator; after the import no one could manage users. Nothing was imported.</source>
        <translation>所选文件中没有启用的管理员；导入后将无人能够管理用户。未导入任何内容。</translation>
    </message>
    <message>
        <source>Could not keep a backup of the users store as %1. Nothing was imported.</source>
        <translation>无法将用户存储备份为 %1。未导入任何内容。</translation>
    </message>
    <message>
        <source>The users store %1 is not valid JSON (%2 at byte %3).</source>
        <translation>用户存储 %1 不是有效的 JSON（%2，位于第 %3 字节）。</translation>
    </message>
    <message>
        <source>The users store %1 holds no JSON object.</source>
        <translation>用户存储 %1 不含 JSON 对象。</translation>
    </message>
    <message>
        <source>The users store %1 has no &quot;users&quot; list.</source>
        <translation>用户存储 %1 没有 &quot;users&quot; 列表。</translation>
    </message>
    <message>
        <source>The users store %1 cannot be opened (%2).</source>
        <translation>无法打开用户存储 %1（%2）。</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has a &quot;workspacePath&quot; that is not a text.</source>
        <translation>热文件夹配置 %1 中的 &quot;workspacePath&quot; 不是文本。</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has an &quot;automation&quot; entry that is not an object.</source>
        <translation>热文件夹配置 %1 中的 &quot;automation&quot; 条目不是对象。</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 has an &quot;automation&quot; &quot;incoming&quot; folder that is not a text.</source>
        <translation>热文件夹配置 %1 中 &quot;automation&quot; 的 &quot;incoming&quot; 文件夹不是文本。</translation>
    </message>
    <message>
        <source>Nothing was queued.</source>
        <translation>未加入任何队列。</translation>
    </message>
    <message>
        <source>The label must be saved before queuing a production ticket. Save it now?</source>
        <translation>加入生产单前必须保存标签。现在保存吗？</translation>
    </message>
    <message>
        <source>Production ticket was not queued because the label is still unsaved or modified.</source>
        <translation>标签仍未保存或已修改，生产单未加入队列。</translation>
    </message>
    <message>
        <source>Production ticket was not queued:
%1</source>
        <translation>生产单未加入队列：
%1</translation>
    </message>
    <message>
        <source>BAT proof %1 exists but is not approved.</source>
        <translation>付印打样 %1 存在，但未获批准。</translation>
    </message>
    <message>
        <source>BAT proof %1 does not lie in the proofs/approved folder of a proof workspace; only a proof approved in Tools &gt; Proof Approval counts.</source>
        <translation>付印打样 %1 不在打样工作区的 proofs/approved 文件夹中；只有在 工具 &gt; 打样审批 中批准的打样才有效。</translation>
    </message>
    <message>
        <source>BAT proof %1 is incomplete: %2.</source>
        <translation>付印打样 %1 不完整：%2。</translation>
    </message>
    <message>
        <source>BAT proof %1 was changed after it was approved; approve it again in Tools &gt; Proof Approval.</source>
        <translation>付印打样 %1 在批准后被修改；请在 工具 &gt; 打样审批 中重新批准。</translation>
    </message>
    <message>
        <source>No approval of BAT proof %1 is recorded; approve it in Tools &gt; Proof Approval.</source>
        <translation>付印打样 %1 没有批准记录；请在 工具 &gt; 打样审批 中批准。</translation>
    </message>
    <message>
        <source>Approved BAT proof %1 token is expired.</source>
        <translation>已批准的付印打样 %1 的令牌已过期。</translation>
    </message>
    <message>
        <source>BAT proof %1 approved by %2 (%3) at %4.</source>
        <translation>付印打样 %1 已由 %2（%3）于 %4 批准。</translation>
    </message>
    <message>
        <source>Approve Proof</source>
        <translation>批准打样</translation>
    </message>
    <message>
        <source>Approve proof %1 for %2 (%3)?</source>
        <translation>要为 %2（%3）批准打样 %1 吗？</translation>
    </message>
    <message>
        <source>Approved by the active operator (none is chosen)</source>
        <translation>由当前操作员批准（未选择）</translation>
    </message>
    <message>
        <source>Approved by me, operator %1: the customer confirmed it to me</source>
        <translation>由我（操作员 %1）批准：客户已向我确认</translation>
    </message>
    <message>
        <source>Approved by the customer through the approval link, with the token of their reply:</source>
        <translation>由客户通过审批链接批准，附其回复中的令牌：</translation>
    </message>
    <message>
        <source>64 hexadecimal digits</source>
        <translation>64 位十六进制数字</translation>
    </message>
    <message>
        <source>No approval link was made for this proof.</source>
        <translation>此打样尚未创建审批链接。</translation>
    </message>
    <message>
        <source>customer&apos;s approval link</source>
        <translation>客户的审批链接</translation>
    </message>
    <message>
        <source>operator approval</source>
        <translation>操作员批准</translation>
    </message>
    <message>
        <source>The approval link of proof %1 expired at %2. Make a new link before approving it.</source>
        <translation>打样 %1 的审批链接已于 %2 过期。批准前请创建新链接。</translation>
    </message>
    <message>
        <source>No active operator is chosen, so the approval could not name who gave it. Choose the operator in Tools &gt; Users &amp; Roles first.</source>
        <translation>未选择当前操作员，因此批准无法记录批准人。请先在 工具 &gt; 用户 &amp; 角色 中选择操作员。</translation>
    </message>
    <message>
        <source>Enter the token of the customer&apos;s reply to approve proof %1 through its approval link.</source>
        <translation>输入客户回复中的令牌，以通过审批链接批准打样 %1。</translation>
    </message>
    <message>
        <source>The token does not match the approval link of proof %1; the proof was not approved.</source>
        <translation>令牌与打样 %1 的审批链接不匹配；打样未获批准。</translation>
    </message>
    <message>
        <source>Could not record the approval in the audit trail %1; the proof was not approved.</source>
        <translation>无法将批准记录到审计日志 %1；打样未获批准。</translation>
    </message>
    <message>
        <source>Proof ID &apos;%1&apos; cannot go into an approval link: use only letters, digits, &apos;.&apos;, &apos;_&apos; and &apos;-&apos;, starting with a letter or digit.</source>
        <translation>打样 ID“%1”不能用于审批链接：只能使用字母、数字、“.”、“_”和“-”，并以字母或数字开头。</translation>
    </message>
    <message>
        <source>Customer e-mail &apos;%1&apos; is not a plain address such as name@example.com; the approval link was not made.</source>
        <translation>客户电子邮件“%1”不是 name@example.com 这样的简单地址；未创建审批链接。</translation>
    </message>
    <message>
        <source>The proof record %1 cannot be opened (%2).</source>
        <translation>无法打开打样记录 %1（%2）。</translation>
    </message>
    <message>
        <source>The proof record %1 is not valid JSON (%2 at byte %3).</source>
        <translation>打样记录 %1 不是有效的 JSON（%2，位于第 %3 字节）。</translation>
    </message>
    <message>
        <source>The proof record %1 holds no JSON object.</source>
        <translation>打样记录 %1 不含 JSON 对象。</translation>
    </message>
    <message>
        <source>Proof %1 was imported as a draft, although its file said &quot;%2&quot;. Approve it here once the customer has approved it.</source>
        <translation>打样 %1 已作为草稿导入，尽管其文件中写的是“%2”。客户批准后，请在此处批准。</translation>
    </message>
    <message>
        <source>The proof was left as it is.</source>
        <translation>打样保持不变。</translation>
    </message>
    <message>
        <source>The proof record %1 changed since the list was read. Refresh the list and check it again.</source>
        <translation>读取列表后打样记录 %1 已更改。请刷新列表并再次检查。</translation>
    </message>
    <message>
        <source>Could not record the change in the audit trail %1; the proof was not moved.</source>
        <translation>无法将更改记录到审计日志 %1；打样未移动。</translation>
    </message>
    <message>
        <source>(recovered from %1)</source>
        <translation>(从 %1 恢复)</translation>
    </message>
    <message>
        <source>Plain text, not GS1: this symbology will encode the data as it stands, brackets included.</source>
        <translation>纯文本，而非 GS1：此码制将按原样编码数据，括号也包含在内。</translation>
    </message>
    <message>
        <source>The selected reusable object asset holds no label objects: its payload is not an object stream.</source>
        <translation>所选可复用对象素材不含标签对象：其数据不是对象流。</translation>
    </message>
    <message>
        <source>Order %1 is already waiting in the incoming queue (%2). Replace it?</source>
        <translation>订单 %1 已在接收队列中等待（%2）。要替换吗？</translation>
    </message>
    <message>
        <source>The file %1 %2.</source>
        <translation>文件 %1：%2。</translation>
    </message>
    <message>
        <source>The SKU mapping file %1 for %2 cannot be used: it %3.</source>
        <translation>%2 的 SKU 映射文件 %1 无法使用：%3。</translation>
    </message>
    <message>
        <source>Could not move the order out of %1; it was left there unchanged.</source>
        <translation>无法将订单移出 %1；订单原样留在该处。</translation>
    </message>
    <message>
        <source>Could not start a transaction on the inventory SQLite database: %1</source>
        <translation>无法在库存 SQLite 数据库上启动事务：%1</translation>
    </message>
    <message>
        <source>The inventory SQLite database was left as it was.</source>
        <translation>库存 SQLite 数据库未作更改。</translation>
    </message>
    <message>
        <source>Could not commit the inventory SQLite database: %1</source>
        <translation>无法提交库存 SQLite 数据库的更改：%1</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>必须填写“%1”。</translation>
    </message>
    <message>
        <source>%1 must not contain &quot;/&quot; or &quot;\&quot; and must not be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>“%1”不得包含 &quot;/&quot; 或 &quot;\&quot;，也不得为 &quot;.&quot; 或 &quot;..&quot;。</translation>
    </message>
    <message>
        <source>%1 must not begin with a dot.</source>
        <translation>“%1”不得以点开头。</translation>
    </message>
    <message>
        <source>A media profile with the ID %1 already exists. Replace it?</source>
        <translation>ID 为 %1 的介质配置文件已存在。要替换吗？</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists with %2 mm remaining. Replace it and reset its stock to the entered lengths?</source>
        <translation>ID 为 %1 的卷已存在，剩余 %2 mm。要替换它并将其库存重置为输入的长度吗？</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists. Replace it and reset its stock to the entered lengths?</source>
        <translation>ID 为 %1 的卷已存在。要替换它并将其库存重置为输入的长度吗？</translation>
    </message>
    <message>
        <source>The selected movement file could not be read: it %1.</source>
        <translation>无法读取所选变动文件：%1。</translation>
    </message>
    <message>
        <source>The selected movement cannot be applied: %1. A stock movement can only use up roll length.</source>
        <translation>无法应用所选变动：%1。库存变动只能消耗卷材长度。</translation>
    </message>
    <message>
        <source>Movement %1 was already applied (%2); it is not applied again.</source>
        <translation>变动 %1 已应用（%2）；不会再次应用。</translation>
    </message>
    <message>
        <source>The roll stock file %1 is unreadable: it %2.</source>
        <translation>卷材库存文件 %1 无法读取：%2。</translation>
    </message>
    <message>
        <source>The roll stock file %1 holds no remaining length (%2 is missing or not a number).</source>
        <translation>卷材库存文件 %1 不含剩余长度（%2 缺失或不是数字）。</translation>
    </message>
    <message>
        <source>The movement was applied and the roll is at or below its reorder threshold, but the reorder alert could not be written:
%1</source>
        <translation>变动已应用，卷材已达到或低于补货阈值，但无法写入补货提醒：
%1</translation>
    </message>
    <message>
        <source>User profiles imported. There was no local store to back up.</source>
        <translation>已导入用户配置文件。没有需要备份的本地存储。</translation>
    </message>
    <message>
        <source>HPGL plotter (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG cutline (*.svg);;Cut JSON (*.json);;All files (*)</source>
        <translation>HPGL 绘图仪 (*.plt *.hpgl);;G 代码 (*.gcode *.nc);;SVG 切割线 (*.svg);;切割 JSON (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Delete Recovery Copy</source>
        <translation>删除恢复副本</translation>
    </message>
    <message>
        <source>Delete the recovery copy &quot;%1&quot;? The unsaved work in it cannot be recovered afterwards.</source>
        <translation>要删除恢复副本“%1”吗？其中未保存的工作之后将无法恢复。</translation>
    </message>
    <message>
        <source>semicolon</source>
        <comment>CSV separator</comment>
        <translation>分号</translation>
    </message>
    <message>
        <source>tab</source>
        <comment>CSV separator</comment>
        <translation>制表符</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>CSV separator</comment>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Proof &apos;%1&apos; is already approved: no approval link is made for it, and its record stays as it is.</source>
        <translation>打样“%1”已获批准：不会为其生成审批链接，其记录保持不变。</translation>
    </message>
    <message>
        <source>The order file %1 could not be read: it %2.</source>
        <translation>无法读取订单文件 %1：%2。</translation>
    </message>
    <message>
        <source>Unreadable: the file %1.</source>
        <translation>无法读取：文件 %1。</translation>
    </message>
    <message>
        <source>The order was left as it is.</source>
        <translation>订单未作更改。</translation>
    </message>
    <message>
        <source>%1 file %2 could not be read (it %3); it is mirrored without its values.</source>
        <translation>%1：无法读取文件 %2（%3）；将以不含数值的形式同步。</translation>
    </message>
    <message>
        <source>Roll stock</source>
        <translation>卷材库存</translation>
    </message>
    <message>
        <source>Stock movement</source>
        <translation>库存变动</translation>
    </message>
    <message>
        <source>%1 roll file(s) could not be read.</source>
        <translation>%1 个卷文件无法读取。</translation>
    </message>
    <message>
        <source>%1 other record file(s) could not be read.</source>
        <translation>其他 %1 个记录文件无法读取。</translation>
    </message>
    <message>
        <source>A roll with the ID %1 already exists, but its file cannot be read (it %2). Replace it with the entered lengths?</source>
        <translation>ID 为 %1 的卷已存在，但无法读取其文件（%2）。要用输入的长度替换它吗？</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>The proof file %1 could not be read: it %2.</source>
        <translation>无法读取打样文件 %1：%2。</translation>
    </message>
    <message>
        <source>Could not read the profiles file %1 (%2).</source>
        <translation>无法读取配置文件 %1（%2）。</translation>
    </message>
    <message>
        <source>The data file %1 could not be read (%2).</source>
        <translation>无法读取数据文件 %1（%2）。</translation>
    </message>
    <message>
        <source>The data file %1 was not found.</source>
        <translation>找不到数据文件 %1。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The data file %1 has no data records.</source>
        <translation>数据文件 %1 中没有数据记录。</translation>
    </message>
    <message>
        <source>Unable to read Excel data file %1.</source>
        <translation>无法读取 Excel 数据文件 %1。</translation>
    </message>
    <message>
        <source>No production package was saved.</source>
        <translation>未保存任何生产包。</translation>
    </message>
    <message>
        <source>The data file %1 gave no records in the selected range.</source>
        <translation>数据文件 %1 在所选范围内没有记录。</translation>
    </message>
    <message>
        <source>Approved BAT proof file %1 could not be opened (%2).</source>
        <translation>无法打开已批准的付印打样文件 %1（%2）。</translation>
    </message>
    <message>
        <source>The selected data file %1 was not found.</source>
        <translation>找不到所选数据文件 %1。</translation>
    </message>
    <message>
        <source>Merge data cannot be read</source>
        <translation>无法读取合并数据</translation>
    </message>
    <message>
        <source>The project&apos;s merge data cannot be read. Nothing will print from it until the source is available.</source>
        <translation>无法读取项目的合并数据。在数据源可用之前，不会用其打印任何内容。</translation>
    </message>
    <message>
        <source>Close project?</source>
        <translation>关闭项目？</translation>
    </message>
    <message>
        <source>Close project &quot;%1&quot; without saving its changes?</source>
        <translation>不保存更改就关闭项目“%1”吗？</translation>
    </message>
    <message>
        <source>The active operator may not design, so the changes cannot be saved.</source>
        <translation>当前操作员没有设计权限，因此无法保存更改。</translation>
    </message>
    <message>
        <source>Switch Operator...</source>
        <translation>切换操作员...</translation>
    </message>
    <message>
        <source>Hand the workstation to another enabled operator</source>
        <translation>将工作站交给另一位已启用的操作员</translation>
    </message>
    <message>
        <source>%1. %2 #%3%4%5%6%7
Pos %8, %9 | Size %10 x %11 %12</source>
        <translation>%1. %2 #%3%4%5%6%7
位置 %8，%9 | 大小 %10 x %11 %12</translation>
    </message>
    <message>
        <source>Plugin %1 in %2 failed to load: %3</source>
        <translation>%2 中的插件 %1 加载失败：%3</translation>
    </message>
    <message>
        <source>The active operator may not design, so nothing can be inserted.</source>
        <translation>当前操作员没有设计权限，因此无法插入任何内容。</translation>
    </message>
    <message>
        <source>The label is too small for this layout block: it needs a label of at least %1 x %2 mm.</source>
        <translation>标签对于此布局块而言太小：至少需要 %1 x %2 mm 的标签。</translation>
    </message>
    <message>
        <source>The reusable object would be %1 MiB; the library reads reusable objects of up to %2 MiB. Select fewer or smaller objects (large images take the most room).</source>
        <translation>该可复用对象将为 %1 MiB；素材库最多读取 %2 MiB 的可复用对象。请选择更少或更小的对象（大图像占用空间最多）。</translation>
    </message>
    <message>
        <source>The order file %1 changed since the list was read. Refresh the list and check it again.</source>
        <translation>读取列表后订单文件 %1 已更改。请刷新列表并再次检查。</translation>
    </message>
    <message>
        <source>SKU %1 already has a mapping (%2). Replace it?</source>
        <translation>SKU %1 已有映射（%2）。要替换吗？</translation>
    </message>
    <message>
        <source>Switch Operator</source>
        <translation>切换操作员</translation>
    </message>
    <message>
        <source>There are no enabled users to switch to, so every command is open. Users &amp; Roles creates the users.</source>
        <translation>没有可切换的已启用用户，因此所有命令均可使用。请在“用户 &amp; 角色”中创建用户。</translation>
    </message>
    <message>
        <source>Active operator:</source>
        <translation>当前操作员：</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; is no longer an enabled user. Nothing was changed.</source>
        <translation>用户“%1”已不再是已启用的用户。未作任何更改。</translation>
    </message>
    <message>
        <source>Active operator: %1</source>
        <translation>当前操作员：%1</translation>
    </message>
    <message>
        <source>User &apos;%1&apos; is the active operator and cannot be disabled. Make another user the active operator first. It was not saved.</source>
        <translation>用户“%1”是当前操作员，不能禁用。请先将其他用户设为当前操作员。更改未保存。</translation>
    </message>
    <message>
        <source>The printer profile plug-in failed: %1</source>
        <translation>打印机配置文件插件运行失败：%1</translation>
    </message>
    <message>
        <source>The printer calibration plugin failed: %1</source>
        <translation>打印机校准插件运行失败：%1</translation>
    </message>
    <message>
        <source>Unable to read Excel data file %1: %2</source>
        <translation>无法读取 Excel 数据文件 %1：%2</translation>
    </message>
    <message>
        <source>The label&apos;s image cannot go into the production package, so the package could not reproduce the run:
%1</source>
        <translation>无法将标签的图像放入生产包，因此该生产包无法重现本次印刷：
%1</translation>
    </message>
    <message>
        <source>The ticket has been read again; check it and save again.</source>
        <translation>已重新读取生产单；请检查后再次保存。</translation>
    </message>
    <message>
        <source>The ticket counts %1 records in the data file %2, but it now holds %3.</source>
        <translation>生产单记录数据文件 %2 中有 %1 条记录，但该文件现在有 %3 条。</translation>
    </message>
    <message>
        <source>The ticket has been read again; check it and queue again.</source>
        <translation>已重新读取生产单；请检查后再次加入队列。</translation>
    </message>
    <message>
        <source>The ticket counts %1 records (records %2 to %3), but the data file %4 now gives %5 in that range.</source>
        <translation>生产单记录有 %1 条记录（第 %2 至 %3 条），但数据文件 %4 在该范围内现在有 %5 条。</translation>
    </message>
    <message>
        <source>The proof asset %1 is not a file in %2; it was not opened.</source>
        <translation>打样文件 %1 不是 %2 中的文件；未将其打开。</translation>
    </message>
    <message>
        <source>A proof with the ID %1 is already in the %2 queue (%3). Choose another proof ID.</source>
        <translation>ID 为 %1 的打样已在 %2 队列中（%3）。请选择其他打样 ID。</translation>
    </message>
    <message>
        <source>Proof %1 is already a draft (%2). Replace it?</source>
        <translation>打样 %1 已是草稿（%2）。要替换吗？</translation>
    </message>
    <message>
        <source>The proof asset %1 does not exist.</source>
        <translation>打样文件 %1 不存在。</translation>
    </message>
    <message>
        <source>Could not copy the proof asset %1 into %2 (%3); the proof was not created.</source>
        <translation>无法将打样文件 %1 复制到 %2（%3）；未创建打样。</translation>
    </message>
    <message>
        <source>Could not copy the proof asset %1 into %2: no free file name; the proof was not created.</source>
        <translation>无法将打样文件 %1 复制到 %2：没有可用的文件名；未创建打样。</translation>
    </message>
    <message>
        <source>Its asset &quot;%1&quot; is not a file in %2. Copy the asset there and name it in the record, then import it again.</source>
        <translation>其文件“%1”不是 %2 中的文件。请将该文件复制到那里并在记录中填写其名称，然后重新导入。</translation>
    </message>
    <message>
        <source>The label&apos;s image field &quot;%1&quot; names image files beside the project, which cannot go into the production package, so the package could not reproduce the run.</source>
        <translation>标签的图像字段“%1”指向项目旁的图像文件，这些文件无法放入生产包，因此该包无法重现这次运行。</translation>
    </message>
    <message>
        <source>Recovery Copies</source>
        <translation>恢复副本</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>打开所选</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>删除所选</translation>
    </message>
    <message>
        <source>The snapshot was saved to history, but without a restorable copy of the document: %1 could not be copied to %2.</source>
        <translation>快照已保存到历史记录，但没有可恢复的文档副本：无法将 %1 复制到 %2。</translation>
    </message>
    <message>
        <source>The archived copy %1 differs from what was archived: its content changed since the snapshot was taken (its SHA-256 no longer matches). It may not be the project as it was then.

Restore it anyway?</source>
        <translation>归档副本 %1 与归档时的内容不同：自创建快照以来其内容已更改（其 SHA-256 不再匹配）。它可能不是当时的项目。

仍要恢复吗？</translation>
    </message>
    <message>
        <source>%1 is not valid JSON: %2 at line %3, column %4. Correct it, or leave the box empty for no values.</source>
        <translation>%1 不是有效的 JSON：第 %3 行第 %4 列处出现 %2。请更正，或将该框留空表示不设任何值。</translation>
    </message>
    <message>
        <source>%1 must be a JSON object of names and values, such as {&quot;batch&quot;: &quot;A001&quot;}.</source>
        <translation>%1 必须是由名称和值组成的 JSON 对象，例如 {&quot;batch&quot;: &quot;A001&quot;}。</translation>
    </message>
    <message>
        <source>Movement %1 was already subtracted from its roll; it is now archived and not subtracted again.</source>
        <translation>变动 %1 已从其卷材中扣减；现已归档，不会再次扣减。</translation>
    </message>
    <message>
        <source>No other operator can take over from &apos;%1&apos;: only the operator who handed over to you and users with no more permissions than yours are offered. Another operator is chosen by someone with the permission &quot;manage-users&quot;.</source>
        <translation>没有其他操作员可以接替“%1”：只会列出将工作交接给您的操作员，以及权限不多于您的用户。其他操作员需由拥有权限 &quot;manage-users&quot; 的人选择。</translation>
    </message>
    <message>
        <source>The operator was not switched: the switch could not be recorded in the audit trail %1.</source>
        <translation>未切换操作员：无法将此次切换记录到审计日志 %1 中。</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>正在导出...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Could not create a temporary export folder in %1.</source>
        <translation>无法在 %1 中创建临时导出文件夹。</translation>
    </message>
    <message>
        <source>Could not create the export folder %1.</source>
        <translation>无法创建导出文件夹 %1。</translation>
    </message>
    <message>
        <source>Could not write the exported files: %1</source>
        <translation>无法写入导出的文件：%1</translation>
    </message>
    <message>
        <source>JSON data: the &quot;records&quot; member must be an array of objects.</source>
        <translation>JSON 数据：&quot;records&quot; 成员必须是对象数组。</translation>
    </message>
    <message>
        <source>JSON data: record %1 is not an object.</source>
        <translation>JSON 数据：记录 %1 不是对象。</translation>
    </message>
    <message>
        <source>Estimated labels: %1 / 5000. Above the short-run target; confirmation will be required before queueing.</source>
        <translation>预计标签数：%1 / 5000。超出短版目标；加入队列前需要确认。</translation>
    </message>
    <message>
        <source>The hot folder configuration %1 names the intake folder %2, which no label server watches: the label server takes jobs only from %3. Open the Hotfolder Manager and save the configuration again.</source>
        <translation>热文件夹配置 %1 指定的接收文件夹 %2 没有任何标签服务器监视：标签服务器只从 %3 接收作业。请打开热文件夹管理器并重新保存配置。</translation>
    </message>
    <message>
        <source>The label server files the ticket with the run&apos;s record and prints nothing from it; Queue Render Job queues the labels to print.</source>
        <translation>标签服务器会将作业单与本批次的记录一起归档，不会据此打印任何内容；“将渲染作业加入队列”会将要打印的标签加入队列。</translation>
    </message>
    <message>
        <source>The label server does not hand off the route &quot;%1&quot;: it prints through the official printer driver or hands the job to the RIP. Choose one of those routes, export the labels for a PDF or TIFF handoff, or use Queue Ticket to queue the ticket alone.</source>
        <translation>标签服务器不交接路线“%1”：它通过官方打印机驱动程序打印，或将作业交给 RIP。请选择这两种路线之一，导出标签以进行 PDF 或 TIFF 交接，或使用“将作业单加入队列”仅将作业单加入队列。</translation>
    </message>
    <message>
        <source>This job is estimated at %1 labels, above the 5000-label short-run target. Queue it anyway?</source>
        <translation>此作业预计有 %1 个标签，超出 5000 个标签的短版目标。仍要加入队列吗？</translation>
    </message>
    <message>
        <source>The label server would refuse the render job: %1</source>
        <translation>标签服务器会拒绝该渲染作业：%1</translation>
    </message>
    <message>
        <source>not a CMYK output profile: %1</source>
        <translation>不是 CMYK 输出配置文件：%1</translation>
    </message>
    <message>
        <source>The selected file is not a TALV project version snapshot.</source>
        <translation>所选文件不是 TALV 项目版本快照。</translation>
    </message>
    <message>
        <source>%1 could not be written, or the incoming file could not be removed. Apply the movement again once that is possible: it is archived then, and not subtracted a second time.</source>
        <translation>无法写入 %1，或无法删除接收文件。待问题解决后请再次应用该变动：届时它会被归档，且不会被再次扣减。</translation>
    </message>
    <message>
        <source>The label is too small for this layout block: it needs a label of at least %1 x %2 mm, so that its barcode prints with bars of at least %3 mm, which a 203 dpi printer prints on 2 dots; here they would be %4 mm.</source>
        <translation>标签对于此布局块而言太小：至少需要 %1 x %2 mm 的标签，其条形码的条宽才能至少达到 %3 mm（203 dpi 打印机以 2 个点打印此宽度）；此处条宽将为 %4 mm。</translation>
    </message>
</context>
<context>
    <name>quorvel::ManualDialog</name>
    <message>
        <source>User Manual — Quillmark Vidavav</source>
        <translation>用户手册 — Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>quorvel::MergeView</name>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>No record preview available.</source>
        <translation>没有可预览的记录。</translation>
    </message>
    <message>
        <source>Load a merge source to preview a record.</source>
        <translation>加载合并数据源以预览记录。</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Load a merge source to inspect fields.</source>
        <translation>加载合并数据源以查看字段。</translation>
    </message>
    <message>
        <source>Filter fields or current values</source>
        <translation>筛选字段或当前值</translation>
    </message>
    <message>
        <source>Copy ${Field}</source>
        <translation>复制 ${Field}</translation>
    </message>
    <message>
        <source>Copy the selected merge field as a variable placeholder.</source>
        <translation>将所选合并字段复制为变量占位符。</translation>
    </message>
    <message>
        <source>Copy Visible Fields</source>
        <translation>复制可见字段</translation>
    </message>
    <message>
        <source>Copy all visible merge fields as variable placeholders, one per line.</source>
        <translation>将所有可见合并字段复制为变量占位符，每行一个。</translation>
    </message>
    <message>
        <source>Copy Record JSON</source>
        <translation>复制记录 JSON</translation>
    </message>
    <message>
        <source>Copy the current record field/value mapping as JSON.</source>
        <translation>将当前记录的字段/值映射复制为 JSON。</translation>
    </message>
    <message>
        <source>Copy Record TSV</source>
        <translation>复制记录 TSV</translation>
    </message>
    <message>
        <source>Copy the current record as tab-separated header and value rows for spreadsheet checks.</source>
        <translation>将当前记录复制为制表符分隔的表头行和值行，便于在电子表格中检查。</translation>
    </message>
    <message>
        <source>Assign to Selection</source>
        <translation>分配给所选</translation>
    </message>
    <message>
        <source>Replace the selected text or barcode object content with the selected merge field.</source>
        <translation>用所选合并字段替换所选文本或条形码对象的内容。</translation>
    </message>
    <message>
        <source>No records loaded.</source>
        <translation>未加载记录。</translation>
    </message>
    <message>
        <source>Record %1 of %2 | %3 | %4: %5 | %6 fields</source>
        <translation>记录 %1 / %2 | %3 | %4：%5 | %6 个字段</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Primary key</source>
        <translation>主键</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 field(s), %2 record(s). Select a field to copy its variable placeholder.</source>
        <translation>%1 个字段，%2 条记录。选择字段以复制其变量占位符。</translation>
    </message>
    <message>
        <source>No fields loaded.</source>
        <translation>未加载字段。</translation>
    </message>
    <message>
        <source>%1 of %2 field(s) shown for %3 record(s).</source>
        <translation>显示 %1 / %2 个字段，共 %3 条记录。</translation>
    </message>
    <message>
        <source>Assign Merge Field</source>
        <translation>分配合并字段</translation>
    </message>
    <message>
        <source>Select merge file</source>
        <translation>选择合并文件</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Query:</source>
        <translation>查询：</translation>
    </message>
    <message>
        <source>SELECT ... FROM ...</source>
        <translation>SELECT ... FROM ...</translation>
    </message>
    <message>
        <source>Read Records</source>
        <translation>读取记录</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1（不可用）</translation>
    </message>
    <message>
        <source>Connection: a data source name or a connection string</source>
        <translation>连接：数据源名称或连接字符串</translation>
    </message>
    <message>
        <source>No records loaded: %1</source>
        <translation>未加载记录：%1</translation>
    </message>
    <message>
        <source>Merge Format: %1</source>
        <translation>合并格式：%1</translation>
    </message>
    <message>
        <source>Merge Source</source>
        <translation>合并数据源</translation>
    </message>
</context>
<context>
    <name>quorvel::ObjectEditor</name>
    <message>
        <source>Box object properties</source>
        <translation>矩形对象属性</translation>
    </message>
    <message>
        <source>line/fill</source>
        <translation>线条/填充</translation>
    </message>
    <message>
        <source>position/size</source>
        <translation>位置/大小</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Ellipse object properties</source>
        <translation>椭圆对象属性</translation>
    </message>
    <message>
        <source>Image object properties</source>
        <translation>图像对象属性</translation>
    </message>
    <message>
        <source>image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Line object properties</source>
        <translation>直线对象属性</translation>
    </message>
    <message>
        <source>Text object properties</source>
        <translation>文本对象属性</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Barcode object properties</source>
        <translation>条形码对象属性</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>条形码</translation>
    </message>
    <message>
        <source>No line</source>
        <translation>无线条</translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>无填充</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Insert substitution field</source>
        <translation>插入替换字段</translation>
    </message>
    <message>
        <source>Use substitution field</source>
        <translation>使用替换字段</translation>
    </message>
    <message>
        <source>&lt;b&gt;No object selected&lt;/b&gt;&lt;br/&gt;Select one object to edit its properties.</source>
        <translation>&lt;b&gt;未选择对象&lt;/b&gt;&lt;br/&gt;请选择一个对象以编辑其属性。</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条形码</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>CMYK off</source>
        <translation>CMYK 关闭</translation>
    </message>
    <message>
        <source>spot white</source>
        <translation>专色白</translation>
    </message>
    <message>
        <source>mask</source>
        <translation>蒙版</translation>
    </message>
    <message>
        <source>underprint</source>
        <translation>白底</translation>
    </message>
    <message>
        <source>exclusion</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;Visibility: %3&lt;br/&gt;State: %4&lt;br/&gt;X %5, Y %6 | W %7 x %8 %9&lt;br/&gt;White: %10, %11% density, spread %12, choke %13 %14</source>
        <translation>&lt;b&gt;%1 #%2&lt;/b&gt;&lt;br/&gt;可见性：%3&lt;br/&gt;状态：%4&lt;br/&gt;X %5，Y %6 | 宽 %7 x 高 %8 %9&lt;br/&gt;白色：%10，浓度 %11%，扩展 %12，收缩 %13 %14</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>editable</source>
        <translation>可编辑</translation>
    </message>
    <message>
        <source>This object is hidden. Show it from the Objects menu or the object list to edit its properties.</source>
        <translation>此对象已隐藏。请通过“对象”菜单或对象列表将其显示，以编辑其属性。</translation>
    </message>
    <message>
        <source>This object is locked. Unlock it from the Objects menu or the object list to edit its properties.</source>
        <translation>此对象已锁定。请通过“对象”菜单或对象列表将其解锁，以编辑其属性。</translation>
    </message>
    <message>
        <source>Object properties</source>
        <translation>对象属性</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Image files (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</source>
        <translation>图像文件 (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>PNG - Portable Network Graphics (*.png)</source>
        <translation>PNG - 便携式网络图形 (*.png)</translation>
    </message>
    <message>
        <source>BMP - Windows Bitmap (*.bmp)</source>
        <translation>BMP - Windows 位图 (*.bmp)</translation>
    </message>
    <message>
        <source>GIF - Graphics Interchange Format (*.gif)</source>
        <translation>GIF - 图形交换格式 (*.gif)</translation>
    </message>
    <message>
        <source>JPEG - Joint Photographic Experts Group (*.jpg *.jpeg)</source>
        <translation>JPEG - 联合图像专家组 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PBM - Portable Bitmap (*.pbm)</source>
        <translation>PBM - 便携式位图 (*.pbm)</translation>
    </message>
    <message>
        <source>PGM - Portable Graymap (*.pgm)</source>
        <translation>PGM - 便携式灰度图 (*.pgm)</translation>
    </message>
    <message>
        <source>PPM - Portable Pixmap (*.ppm)</source>
        <translation>PPM - 便携式像素图 (*.ppm)</translation>
    </message>
    <message>
        <source>SVG - Scalable Vector Graphics (*.svg)</source>
        <translation>SVG - 可缩放矢量图形 (*.svg)</translation>
    </message>
    <message>
        <source>XBM - X11 Bitmap (*.xbm)</source>
        <translation>XBM - X11 位图 (*.xbm)</translation>
    </message>
    <message>
        <source>XPM - X11 Pixmap (*.xpm)</source>
        <translation>XPM - X11 像素图 (*.xpm)</translation>
    </message>
    <message>
        <source>Set image</source>
        <translation>设置图像</translation>
    </message>
    <message>
        <source>✗ Invalid data for this barcode type</source>
        <translation>✗ 数据对此条形码类型无效</translation>
    </message>
    <message>
        <source>✗ Invalid: %1</source>
        <translation>✗ 无效：%1</translation>
    </message>
    <message>
        <source>⚠ Valid with warning: %1</source>
        <translation>⚠ 有效但有警告：%1</translation>
    </message>
    <message>
        <source>✓ Valid - HRI: %1</source>
        <translation>✓ 有效 - 人眼可读字符：%1</translation>
    </message>
    <message>
        <source>Machine-readable value: %1</source>
        <translation>机读值：%1</translation>
    </message>
    <message>
        <source>✓ Valid</source>
        <translation>✓ 有效</translation>
    </message>
    <message>
        <source>White ink</source>
        <translation>白墨</translation>
    </message>
    <message>
        <source>Print in CMYK</source>
        <translation>以 CMYK 打印</translation>
    </message>
    <message>
        <source>Keep this object in the CMYK separation</source>
        <translation>将此对象保留在 CMYK 分色中</translation>
    </message>
    <message>
        <source>Print in white</source>
        <translation>以白色打印</translation>
    </message>
    <message>
        <source>Print this object in the white separation</source>
        <translation>在白色分色中打印此对象</translation>
    </message>
    <message>
        <source>Use object as white mask</source>
        <translation>将对象用作白色蒙版</translation>
    </message>
    <message>
        <source>Use the object shape as an explicit white mask</source>
        <translation>将对象形状用作明确的白色蒙版</translation>
    </message>
    <message>
        <source>Generate underprint</source>
        <translation>生成白底</translation>
    </message>
    <message>
        <source>Generate white underprint beneath this object</source>
        <translation>在此对象下方生成白底</translation>
    </message>
    <message>
        <source>Exclude from underprint</source>
        <translation>从白底中排除</translation>
    </message>
    <message>
        <source>Remove this object shape from generated underprint</source>
        <translation>从生成的白底中挖去此对象的形状</translation>
    </message>
    <message>
        <source>White density:</source>
        <translation>白墨浓度：</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>扩展：</translation>
    </message>
    <message>
        <source>Choke:</source>
        <translation>收缩：</translation>
    </message>
    <message>
        <source>These settings are exported to the TALV RIP package. Direct printing through the official OKI driver may ignore object-level white controls.</source>
        <translation>这些设置会导出到 TALV RIP 包。通过 OKI 官方驱动程序直接打印时，可能会忽略对象级的白色控制。</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>White ink density for RIP export</source>
        <translation>RIP 导出的白墨浓度</translation>
    </message>
    <message>
        <source>Expand generated white around this object</source>
        <translation>扩大此对象周围生成的白色</translation>
    </message>
    <message>
        <source>Contract generated white around this object</source>
        <translation>收缩此对象周围生成的白色</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit white density</source>
        <translation>启用白色输出、白色蒙版或白底后才能编辑白墨浓度</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit spread</source>
        <translation>启用白色输出、白色蒙版或白底后才能编辑扩展</translation>
    </message>
    <message>
        <source>Enable white output, white mask, or underprint to edit choke</source>
        <translation>启用白色输出、白色蒙版或白底后才能编辑收缩</translation>
    </message>
    <message>
        <source>This object only cuts generated underprint; it does not add white ink.</source>
        <translation>此对象只挖空生成的白底，不添加白墨。</translation>
    </message>
    <message>
        <source>This object does not add white ink.</source>
        <translation>此对象不添加白墨。</translation>
    </message>
    <message>
        <source>This object contributes to the white separation via %1: %2% density, spread %3 %4, choke %5 %6.</source>
        <translation>此对象通过%1参与白色分色：浓度 %2%，扩展 %3 %4，收缩 %5 %6。</translation>
    </message>
    <message>
        <source> Underprint exclusion is also active.</source>
        <translation> 同时启用了白底排除。</translation>
    </message>
    <message>
        <source> CMYK output is disabled.</source>
        <translation> CMYK 输出已禁用。</translation>
    </message>
    <message>
        <source>Select image file — Quillmark Vidavav</source>
        <translation>选择图像文件 — Quillmark Vidavav</translation>
    </message>
    <message>
        <source>The active operator may not design: the properties are shown, not edited.</source>
        <translation>当前操作员没有设计权限：属性仅供查看，不可编辑。</translation>
    </message>
    <message>
        <source>⚠ Plain text, not GS1: this symbology encodes the data as it stands, brackets included.</source>
        <translation>⚠ 纯文本，而非 GS1：此码制按原样编码数据，括号也包含在内。</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginManagerDialog</name>
    <message>
        <source>Discovered</source>
        <translation>已发现</translation>
    </message>
    <message>
        <source>Incompatible</source>
        <translation>不兼容</translation>
    </message>
    <message>
        <source>Missing dependency</source>
        <translation>缺少依赖项</translation>
    </message>
    <message>
        <source>Missing binary</source>
        <translation>缺少二进制文件</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>加载失败</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>已加载</translation>
    </message>
    <message>
        <source>Plugin Manager</source>
        <translation>插件管理器</translation>
    </message>
    <message>
        <source>Install Plugin…</source>
        <translation>安装插件…</translation>
    </message>
    <message>
        <source>Install a plugin from a local directory</source>
        <translation>从本地目录安装插件</translation>
    </message>
    <message>
        <source>Open Plugins Folder</source>
        <translation>打开插件文件夹</translation>
    </message>
    <message>
        <source>Open the user plugins directory in Finder</source>
        <translation>在 Finder 中打开用户插件目录</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>厂商</translation>
    </message>
    <message>
        <source>Capabilities</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Dependencies</source>
        <translation>依赖项</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Scanning %1</source>
        <translation>正在扫描 %1</translation>
    </message>
    <message>
        <source>No plugins found in %1</source>
        <translation>%1 中未找到插件</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>操作 ▾</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Required by: %1</source>
        <translation>被以下插件依赖：%1</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>在 Finder 中显示</translation>
    </message>
    <message>
        <source>Edit manifest (plugin.json)</source>
        <translation>编辑清单 (plugin.json)</translation>
    </message>
    <message>
        <source>Delete Plugin…</source>
        <translation>删除插件…</translation>
    </message>
    <message>
        <source>Only user-installed plugins can be deleted</source>
        <translation>只能删除用户安装的插件</translation>
    </message>
    <message>
        <source>Disabled plugin at %1</source>
        <translation>已禁用 %1 处的插件</translation>
    </message>
    <message>
        <source>Enabled plugin at %1</source>
        <translation>已启用 %1 处的插件</translation>
    </message>
    <message>
        <source>Cannot disable &apos;%1&apos;: required by %2</source>
        <translation>无法禁用“%1”：被 %2 依赖</translation>
    </message>
    <message>
        <source>Delete Plugin</source>
        <translation>删除插件</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete &quot;%1&quot;?

Directory: %2</source>
        <translation>确定要永久删除“%1”吗？

目录：%2</translation>
    </message>
    <message>
        <source>Deleted plugin &apos;%1&apos; from %2</source>
        <translation>已从 %2 删除插件“%1”</translation>
    </message>
    <message>
        <source>Failed to delete plugin directory: %1</source>
        <translation>无法删除插件目录：%1</translation>
    </message>
    <message>
        <source>Select Plugin Directory</source>
        <translation>选择插件目录</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>安装插件</translation>
    </message>
    <message>
        <source>The selected directory does not contain a plugin.json manifest.</source>
        <translation>所选目录不包含 plugin.json 清单。</translation>
    </message>
    <message>
        <source>A plugin named &quot;%1&quot; already exists in the user plugins folder.

Overwrite it?</source>
        <translation>用户插件文件夹中已存在名为“%1”的插件。

要覆盖吗？</translation>
    </message>
    <message>
        <source>Installed plugin from %1 → %2</source>
        <translation>已从 %1 安装插件 → %2</translation>
    </message>
    <message>
        <source>Failed to copy plugin from %1 to %2</source>
        <translation>无法将插件从 %1 复制到 %2</translation>
    </message>
    <message>
        <source>Could not copy the plugin directory.
Check write permissions on:
%1</source>
        <translation>无法复制插件目录。
请检查以下位置的写入权限：
%1</translation>
    </message>
    <message>
        <source>The designer was started without user plugins: the plugins in %1 are listed, not loaded.</source>
        <translation>设计器启动时未加载用户插件：%1 中的插件仅列出，未加载。</translation>
    </message>
</context>
<context>
    <name>quorvel::PluginNames</name>
    <message>
        <source>Barcode Validation</source>
        <translation>条形码验证</translation>
    </message>
    <message>
        <source>CLI Automation</source>
        <translation>CLI 自动化</translation>
    </message>
    <message>
        <source>CMYK Plate Proof Export</source>
        <translation>CMYK 印版打样导出</translation>
    </message>
    <message>
        <source>CPCL Export</source>
        <translation>CPCL 导出</translation>
    </message>
    <message>
        <source>CSV Data Source</source>
        <translation>CSV 数据源</translation>
    </message>
    <message>
        <source>CSV Watch Automation</source>
        <translation>CSV 监视自动化</translation>
    </message>
    <message>
        <source>CUPS Print Backend</source>
        <translation>CUPS 打印后端</translation>
    </message>
    <message>
        <source>Cloud Proof Approval</source>
        <translation>云端打样审批</translation>
    </message>
    <message>
        <source>Color/RIP Audit</source>
        <translation>颜色/RIP 审核</translation>
    </message>
    <message>
        <source>Cut Contour Export</source>
        <translation>切割轮廓导出</translation>
    </message>
    <message>
        <source>E-commerce Connectors</source>
        <translation>电子商务连接器</translation>
    </message>
    <message>
        <source>EPL Export</source>
        <translation>EPL 导出</translation>
    </message>
    <message>
        <source>Epson ColorWorks Driver Backend</source>
        <translation>Epson ColorWorks 驱动程序后端</translation>
    </message>
    <message>
        <source>Epson ColorWorks Printer Profiles</source>
        <translation>Epson ColorWorks 打印机配置文件</translation>
    </message>
    <message>
        <source>Excel Data Source</source>
        <translation>Excel 数据源</translation>
    </message>
    <message>
        <source>External RIP Bridge</source>
        <translation>外部 RIP 桥接</translation>
    </message>
    <message>
        <source>HelloWorld Plugin</source>
        <translation>HelloWorld 插件</translation>
    </message>
    <message>
        <source>Hot Folder Automation</source>
        <translation>热文件夹自动化</translation>
    </message>
    <message>
        <source>Ink Coverage Audit</source>
        <translation>墨量覆盖审核</translation>
    </message>
    <message>
        <source>JSON Data Source</source>
        <translation>JSON 数据源</translation>
    </message>
    <message>
        <source>ODBC / SQL Data Source</source>
        <translation>ODBC / SQL 数据源</translation>
    </message>
    <message>
        <source>OKI Calibration Tool</source>
        <translation>OKI 校准工具</translation>
    </message>
    <message>
        <source>OKI Printer Profiles</source>
        <translation>OKI 打印机配置文件</translation>
    </message>
    <message>
        <source>PDF Export</source>
        <translation>PDF 导出</translation>
    </message>
    <message>
        <source>PDF Import</source>
        <translation>PDF 导入</translation>
    </message>
    <message>
        <source>Prepress Validation</source>
        <translation>印前检查</translation>
    </message>
    <message>
        <source>Production Inventory</source>
        <translation>生产库存</translation>
    </message>
    <message>
        <source>Production Queue Audit</source>
        <translation>生产队列审核</translation>
    </message>
    <message>
        <source>REST API Automation</source>
        <translation>REST API 自动化</translation>
    </message>
    <message>
        <source>REST Data Source</source>
        <translation>REST 数据源</translation>
    </message>
    <message>
        <source>RIP Package Export</source>
        <translation>RIP 包导出</translation>
    </message>
    <message>
        <source>SATO SBPL Export</source>
        <translation>SATO SBPL 导出</translation>
    </message>
    <message>
        <source>SQLite Data Source</source>
        <translation>SQLite 数据源</translation>
    </message>
    <message>
        <source>SVG Export</source>
        <translation>SVG 导出</translation>
    </message>
    <message>
        <source>SVG Import</source>
        <translation>SVG 导入</translation>
    </message>
    <message>
        <source>Separation Proof Export</source>
        <translation>分色打样导出</translation>
    </message>
    <message>
        <source>TIFF Export</source>
        <translation>TIFF 导出</translation>
    </message>
    <message>
        <source>TSPL Export</source>
        <translation>TSPL 导出</translation>
    </message>
    <message>
        <source>Template &amp; Asset Library</source>
        <translation>模板 &amp; 素材库</translation>
    </message>
    <message>
        <source>Webhook Automation</source>
        <translation>Webhook 自动化</translation>
    </message>
    <message>
        <source>White Plate Proof Export</source>
        <translation>白色印版打样导出</translation>
    </message>
    <message>
        <source>XML Data Source</source>
        <translation>XML 数据源</translation>
    </message>
    <message>
        <source>ZPL Export</source>
        <translation>ZPL 导出</translation>
    </message>
    <message>
        <source>Zint Barcode</source>
        <translation>Zint 条形码</translation>
    </message>
    <message>
        <source>macOS Print Backend Adapter</source>
        <translation>macOS 打印后端适配器</translation>
    </message>
</context>
<context>
    <name>quorvel::PrintView</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print to file (PDF)</source>
        <translation>打印到文件 (PDF)</translation>
    </message>
    <message>
        <source>Production route: official printer driver. Use TALV RIP export for controlled CMYK+W, spot white, underprint, spread/choke, and per-object white density.</source>
        <translation>生产路线：官方打印机驱动程序。如需受控的 CMYK+W、专色白、白底、扩展/收缩以及对象级白墨浓度，请使用 TALV RIP 导出。</translation>
    </message>
    <message>
        <source>Production route: PDF file output. Use TALV RIP export for controlled OKI CMYK+W production.</source>
        <translation>生产路线：PDF 文件输出。如需受控的 OKI CMYK+W 生产，请使用 TALV RIP 导出。</translation>
    </message>
    <message>
        <source>(No label document is open.)</source>
        <translation>（未打开标签文档。）</translation>
    </message>
    <message>
        <source>(Will print a total of 1 item on 1 page.)</source>
        <translation>（共将打印 1 个，1 页。）</translation>
    </message>
    <message>
        <source>(Will print a total of %1 items on 1 page.)</source>
        <translation>（共将打印 %1 个，1 页。）</translation>
    </message>
    <message>
        <source>(Will print a total of %1 items on %2 pages.)</source>
        <translation>（共将打印 %1 个，%2 页。）</translation>
    </message>
    <message>
        <source>The label document could not be printed.</source>
        <translation>无法打印标签文档。</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF 文件 (*.pdf);;所有文件 (*)</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>要覆盖它吗？</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Official OKI Driver Fallback</source>
        <translation>OKI 官方驱动程序后备</translation>
    </message>
    <message>
        <source>This direct print route uses the official OKI driver. Object-level white settings such as spot white, generated underprint, spread/choke, and per-object white density are not controlled by TALV RIP in this mode.</source>
        <translation>此直接打印路线使用 OKI 官方驱动程序。在此模式下，专色白、生成的白底、扩展/收缩和对象级白墨浓度等对象级白色设置不受 TALV RIP 控制。</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... 另有 %n 条。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was printed: labels cannot be printed as designed.</source>
        <translation>未打印任何内容：无法按设计打印标签。</translation>
    </message>
    <message>
        <source>Nothing to print: the run has no labels.</source>
        <translation>没有可打印的内容：此批次没有标签。</translation>
    </message>
    <message>
        <source>Sent 1 label to %1.</source>
        <translation>已将 1 个标签发送到 %1。</translation>
    </message>
    <message>
        <source>Sent %1 labels on 1 page to %2.</source>
        <translation>已将 %1 个标签（1 页）发送到 %2。</translation>
    </message>
    <message>
        <source>Sent %1 labels on %2 pages to %3.</source>
        <translation>已将 %1 个标签（%2 页）发送到 %3。</translation>
    </message>
    <message>
        <source>Could not write %1: no temporary file can be made beside it (%2).</source>
        <translation>无法写入 %1：无法在同一位置创建临时文件（%2）。</translation>
    </message>
</context>
<context>
    <name>quorvel::PrinterCalibrationDialog</name>
    <message>
        <source>Printer Calibration</source>
        <translation>打印机校准</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Printer model:</source>
        <translation>打印机型号：</translation>
    </message>
    <message>
        <source>Calibration target:</source>
        <translation>校准目标：</translation>
    </message>
    <message>
        <source>Measured values</source>
        <translation>测量值</translation>
    </message>
    <message>
        <source>Offset X:</source>
        <translation>偏移 X：</translation>
    </message>
    <message>
        <source>Offset Y:</source>
        <translation>偏移 Y：</translation>
    </message>
    <message>
        <source>Scale X:</source>
        <translation>缩放 X：</translation>
    </message>
    <message>
        <source>Scale Y:</source>
        <translation>缩放 Y：</translation>
    </message>
    <message>
        <source>White spread/choke:</source>
        <translation>白色扩展/收缩：</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Export Target PDF...</source>
        <translation>导出目标 PDF...</translation>
    </message>
    <message>
        <source>Import Profile...</source>
        <translation>导入配置文件...</translation>
    </message>
    <message>
        <source>Load Local Profile...</source>
        <translation>加载本地配置文件...</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>导出配置文件...</translation>
    </message>
    <message>
        <source>Save Local Profile</source>
        <translation>保存本地配置文件</translation>
    </message>
    <message>
        <source>Calibration plugin is not available.</source>
        <translation>校准插件不可用。</translation>
    </message>
    <message>
        <source>Correction offset X: %1 mm</source>
        <translation>校正偏移 X：%1 mm</translation>
    </message>
    <message>
        <source>Correction offset Y: %1 mm</source>
        <translation>校正偏移 Y：%1 mm</translation>
    </message>
    <message>
        <source>Correction scale X: %1</source>
        <translation>校正缩放 X：%1</translation>
    </message>
    <message>
        <source>Correction scale Y: %1</source>
        <translation>校正缩放 Y：%1</translation>
    </message>
    <message>
        <source>White spread/choke: %1 mm</source>
        <translation>白色扩展/收缩：%1 mm</translation>
    </message>
    <message>
        <source>Profile options:</source>
        <translation>配置文件选项：</translation>
    </message>
    <message>
        <source>Export Calibration Target</source>
        <translation>导出校准目标</translation>
    </message>
    <message>
        <source>No calibration target is selected.</source>
        <translation>未选择校准目标。</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF 文件 (*.pdf);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Could not write the calibration target PDF.</source>
        <translation>无法写入校准目标 PDF。</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Media profile: %1</source>
        <translation>介质配置文件：%1</translation>
    </message>
    <message>
        <source>Measure X/Y offset from printed center lines.</source>
        <translation>根据打印的中心线测量 X/Y 偏移。</translation>
    </message>
    <message>
        <source>White density ramp - outlined for visibility on screen/PDF.</source>
        <translation>白墨浓度梯度 - 加轮廓以便在屏幕/PDF 上查看。</translation>
    </message>
    <message>
        <source>Could not write the calibration profile.</source>
        <translation>无法写入校准配置文件。</translation>
    </message>
    <message>
        <source>Could not read the calibration profile.</source>
        <translation>无法读取校准配置文件。</translation>
    </message>
    <message>
        <source>Unsupported calibration profile format.</source>
        <translation>不支持的校准配置文件格式。</translation>
    </message>
    <message>
        <source>The calibration profile printer model is not supported by the current plugin.</source>
        <translation>当前插件不支持校准配置文件中的打印机型号。</translation>
    </message>
    <message>
        <source>The calibration profile target is not supported by the selected printer model.</source>
        <translation>所选打印机型号不支持校准配置文件中的目标。</translation>
    </message>
    <message>
        <source>Import Calibration Profile</source>
        <translation>导入校准配置文件</translation>
    </message>
    <message>
        <source>Calibration profiles (*.json);;JSON files (*.json);;All files (*)</source>
        <translation>校准配置文件 (*.json);;JSON 文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Load Local Calibration Profile</source>
        <translation>加载本地校准配置文件</translation>
    </message>
    <message>
        <source>Could not locate the application data directory.</source>
        <translation>找不到应用程序数据目录。</translation>
    </message>
    <message>
        <source>No local calibration profile has been saved yet.</source>
        <translation>尚未保存本地校准配置文件。</translation>
    </message>
    <message>
        <source>Calibration profile:</source>
        <translation>校准配置文件：</translation>
    </message>
    <message>
        <source>Export Calibration Profile</source>
        <translation>导出校准配置文件</translation>
    </message>
    <message>
        <source>Save Calibration Profile</source>
        <translation>保存校准配置文件</translation>
    </message>
    <message>
        <source>Could not create the calibration profile directory.</source>
        <translation>无法创建校准配置文件目录。</translation>
    </message>
    <message>
        <source>Saved calibration profile:
%1</source>
        <translation>校准配置文件已保存：
%1</translation>
    </message>
    <message>
        <source>Media profile:</source>
        <translation>介质配置文件：</translation>
    </message>
    <message>
        <source>The calibration plug-in failed: %1</source>
        <translation>校准插件运行失败：%1</translation>
    </message>
    <message>
        <source>The calibration profile is for the medium &quot;%1&quot;, which the selected printer model does not list.</source>
        <translation>该校准配置文件适用于介质“%1”，但所选打印机型号未列出该介质。</translation>
    </message>
</context>
<context>
    <name>quorvel::ProductionQueueAuditDialog</name>
    <message>
        <source>Production queue audit failed.</source>
        <translation>生产队列审核失败。</translation>
    </message>
    <message>
        <source>Production Queue Audit</source>
        <translation>生产队列审核</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Newest file</source>
        <translation>最新文件</translation>
    </message>
    <message>
        <source>Search jobs, files, paths...</source>
        <translation>搜索作业、文件、路径...</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>作业</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Backend job</source>
        <translation>后端作业</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Spooler</source>
        <translation>假脱机程序</translation>
    </message>
    <message>
        <source>Age (s)</source>
        <translation>时长 (秒)</translation>
    </message>
    <message>
        <source>Not before</source>
        <translation>不早于</translation>
    </message>
    <message>
        <source>Select a job to inspect its JSON payload.</source>
        <translation>选择作业以查看其 JSON 数据。</translation>
    </message>
    <message>
        <source>Copy Job Path</source>
        <translation>复制作业路径</translation>
    </message>
    <message>
        <source>Open Job Folder</source>
        <translation>打开作业文件夹</translation>
    </message>
    <message>
        <source>Copy Diagnostic</source>
        <translation>复制诊断信息</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Search logs, jobs, paths...</source>
        <translation>搜索日志、作业、路径...</translation>
    </message>
    <message>
        <source>Selected job only</source>
        <translation>仅所选作业</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Path / Target</source>
        <translation>路径 / 目标</translation>
    </message>
    <message>
        <source>Refresh Printer Status</source>
        <translation>刷新打印机状态</translation>
    </message>
    <message>
        <source>Copy Printer Status</source>
        <translation>复制打印机状态</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Queues</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>Operator Jobs</source>
        <translation>操作员作业</translation>
    </message>
    <message>
        <source>Selected Job Details</source>
        <translation>所选作业详细信息</translation>
    </message>
    <message>
        <source>Stale Processing Jobs</source>
        <translation>处理停滞的作业</translation>
    </message>
    <message>
        <source>Recent Production Logs</source>
        <translation>最近的生产日志</translation>
    </message>
    <message>
        <source>Printer Spooler Status</source>
        <translation>打印机假脱机状态</translation>
    </message>
    <message>
        <source>Workspace: %1
Queued: %2 | Waiting scheduled: %3 | Processing: %4 | Errors: %5 | Stale processing: %6</source>
        <translation>工作区：%1
已排队：%2 | 等待计划：%3 | 处理中：%4 | 错误：%5 | 停滞：%6</translation>
    </message>
    <message>
        <source>All queues</source>
        <translation>所有队列</translation>
    </message>
    <message>
        <source>Open in spooler</source>
        <translation>在假脱机中未完成</translation>
    </message>
    <message>
        <source>Not open / done</source>
        <translation>未在处理 / 已完成</translation>
    </message>
    <message>
        <source>Could not read selected job:
%1</source>
        <translation>无法读取所选作业：
%1</translation>
    </message>
    <message>
        <source>Select a job first.</source>
        <translation>请先选择作业。</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>默认打印机</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Open jobs</source>
        <translation>未完成的作业</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先</translation>
    </message>
    <message>
        <source>Priority can only be applied to incoming jobs.</source>
        <translation>只能对接收的作业设置优先。</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Pause can only be applied to incoming jobs.</source>
        <translation>只能暂停接收的作业。</translation>
    </message>
    <message>
        <source>Pause Job</source>
        <translation>暂停作业</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Resume can only be applied to held jobs.</source>
        <translation>只能继续已暂停的作业。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel Job</source>
        <translation>取消作业</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>重印</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete can only be applied to incoming or held jobs.</source>
        <translation>只能删除接收或已暂停的作业。</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <translation>删除作业</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>创建副本</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>(no output)</source>
        <translation>（无输出）</translation>
    </message>
    <message>
        <source>The production queue audit plugin is not available.</source>
        <translation>生产队列审核插件不可用。</translation>
    </message>
    <message>
        <source>Print-spool payload %1 is not in the folder of its sidecar.</source>
        <translation>打印假脱机数据文件 %1 不在其附属文件所在的文件夹中。</translation>
    </message>
    <message>
        <source>Could not read selected job file.</source>
        <translation>无法读取所选作业文件。</translation>
    </message>
    <message>
        <source>Selected job is not a valid JSON object.</source>
        <translation>所选作业不是有效的 JSON 对象。</translation>
    </message>
    <message>
        <source>Could not read print-spool sidecar.</source>
        <translation>无法读取打印假脱机附属文件。</translation>
    </message>
    <message>
        <source>Could not move print-spool payload to %1.</source>
        <translation>无法将打印假脱机数据文件移动到 %1。</translation>
    </message>
    <message>
        <source>Could not write print-spool sidecar to %1.</source>
        <translation>无法将打印假脱机附属文件写入 %1。</translation>
    </message>
    <message>
        <source>Could not remove original print-spool sidecar.</source>
        <translation>无法删除原打印假脱机附属文件。</translation>
    </message>
    <message>
        <source>Could not prioritize selected job.</source>
        <translation>无法提高所选作业的优先级。</translation>
    </message>
    <message>
        <source>Selected job file does not exist.</source>
        <translation>所选作业文件不存在。</translation>
    </message>
    <message>
        <source>Could not copy print-spool payload.</source>
        <translation>无法复制打印假脱机数据文件。</translation>
    </message>
    <message>
        <source>Could not create duplicate job.</source>
        <translation>无法创建重复作业。</translation>
    </message>
    <message>
        <source>Could not copy print-spool payload to %1.</source>
        <translation>无法将打印假脱机数据文件复制到 %1。</translation>
    </message>
    <message>
        <source>Could not copy job to %1.</source>
        <translation>无法将作业复制到 %1。</translation>
    </message>
    <message>
        <source>Could not move job to %1.</source>
        <translation>无法将作业移动到 %1。</translation>
    </message>
    <message>
        <source>Could not update selected job file.</source>
        <translation>无法更新所选作业文件。</translation>
    </message>
    <message>
        <source>could not start %1: %2</source>
        <translation>无法启动 %1：%2</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>未启动</translation>
    </message>
    <message>
        <source>Killed by signal %1</source>
        <translation>被信号 %1 终止</translation>
    </message>
    <message>
        <source>The print-spool job %1 may already have printed (%2).
Retrying it may print it a second time.

Retry it anyway?</source>
        <translation>打印假脱机作业 %1 可能已经打印过（%2）。
重试可能会再次打印。

仍要重试吗？</translation>
    </message>
    <message>
        <source>Unreadable: the job file %1.</source>
        <translation>无法读取：作业文件 %1。</translation>
    </message>
    <message>
        <source>The plug-in failed: %1</source>
        <translation>插件运行失败：%1</translation>
    </message>
    <message>
        <source>The job %1 may already have printed (%2).
Retrying it may print it a second time; Reprint prints it again on purpose.

Retry it anyway?</source>
        <translation>作业 %1 可能已经打印过（%2）。
重试可能会再次打印；“重印”则是有意再次打印。

仍要重试吗？</translation>
    </message>
    <message>
        <source>Job file %1 is a link to a file outside its folder.</source>
        <translation>作业文件 %1 是指向其文件夹之外文件的链接。</translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>未知时间</translation>
    </message>
    <message>
        <source>its render started at %1</source>
        <translation>其渲染已于 %1 开始</translation>
    </message>
    <message>
        <source>it is filed as done</source>
        <translation>已归档为完成</translation>
    </message>
    <message>
        <source>the label server is working on it</source>
        <translation>标签服务器正在处理它</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 ms</source>
        <translation>%1 未在 %2 ms 内响应</translation>
    </message>
    <message>
        <source>%1 was killed by signal %2</source>
        <translation>%1 被信号 %2 终止</translation>
    </message>
    <message>
        <source>%1 exited with code %2</source>
        <translation>%1 已退出，退出代码为 %2</translation>
    </message>
    <message>
        <source>Could not ask the spooler: %1</source>
        <translation>无法查询假脱机程序：%1</translation>
    </message>
    <message>
        <source>The job %1 can no longer be cancelled: it may already have printed.
%2</source>
        <translation>作业 %1 已无法取消：它可能已经打印。
%2</translation>
    </message>
    <message>
        <source>The job %1 is in error or deleted already: there is nothing left to cancel.</source>
        <translation>作业 %1 已出错或已被删除：没有可取消的内容。</translation>
    </message>
    <message>
        <source>The job %1 is filed as done.</source>
        <translation>作业 %1 已归档为完成。</translation>
    </message>
    <message>
        <source>Parts of the job %1 may already have printed.</source>
        <translation>作业 %1 的部分内容可能已经打印。</translation>
    </message>
    <message>
        <source>Cancel moves these to error, and none of them prints:
%1</source>
        <translation>取消会将以下文件移至错误，它们都不会打印：
%1</translation>
    </message>
    <message>
        <source>These may already have printed and stay as they are:
%1</source>
        <translation>以下文件可能已经打印，将保持原样：
%1</translation>
    </message>
    <message>
        <source>Cancel the job?</source>
        <translation>要取消该作业吗？</translation>
    </message>
    <message>
        <source>The label server is sending a job to the printer right now; try again in a moment.</source>
        <translation>标签服务器正在向打印机发送作业；请稍后重试。</translation>
    </message>
</context>
<context>
    <name>quorvel::PropertiesView</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Product Rotate</source>
        <translation>旋转产品</translation>
    </message>
    <message>
        <source>Change Product</source>
        <translation>更改产品</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>标签长度</translation>
    </message>
</context>
<context>
    <name>quorvel::ReportBugDialog</name>
    <message>
        <source>How to Report a Bug</source>
        <translation>如何报告错误</translation>
    </message>
    <message>
        <source>To submit a bug report, click on the button below.  This will open a web browser to the Quillmark Vidavav GitHub issue tracking page.</source>
        <translation>要提交错误报告，请单击下方按钮。这将在网页浏览器中打开 Quillmark Vidavav 的 GitHub 问题跟踪页面。</translation>
    </message>
    <message>
        <source>Before submitting a report, look through the existing issues for similar or related bugs.  If the issue has already been reported, please consider contributing to its report instead.  Otherwise, create a new issue report. Please paste the following information into the issue description.</source>
        <translation>提交报告前，请查看现有问题中是否有相似或相关的错误。如果该问题已被报告，请考虑补充到该报告中。否则，请创建新的问题报告，并将以下信息粘贴到问题描述中。</translation>
    </message>
    <message>
        <source>Be sure to include a detailed description of the problem and how to recreate it.  Attach any screenshots and/or example label project files that may illustrate the problem.</source>
        <translation>请务必详细描述问题及其重现步骤。请附上能说明问题的屏幕截图和/或示例标签项目文件。</translation>
    </message>
</context>
<context>
    <name>quorvel::SelectProductDialog</name>
    <message>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>网格视图</translation>
    </message>
</context>
<context>
    <name>quorvel::SeparationPreviewDialog</name>
    <message>
        <source>Separations Preview</source>
        <translation>分色预览</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>No label document is open.</source>
        <translation>未打开标签文档。</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Generated white ink mask</source>
        <translation>生成的白墨蒙版</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>专色</translation>
    </message>
    <message>
        <source>%1% tint</source>
        <translation>%1% 色调</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>No white ink or spot/Pantone separation is currently used in this document.</source>
        <translation>此文档当前未使用白墨或专色/Pantone 分色。</translation>
    </message>
    <message>
        <source>No separation selected</source>
        <translation>未选择分色</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 x %4 px at %5 dpi</source>
        <translation>%1 - %2 - %3 x %4 px，%5 dpi</translation>
    </message>
</context>
<context>
    <name>quorvel::SimplePreview</name>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
</context>
<context>
    <name>quorvel::StartupView</name>
    <message>
        <source>Quillmark Vidavav</source>
        <translation>Quillmark Vidavav</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesigner</name>
    <message>
        <source>Product Template Designer</source>
        <translation>产品模板设计器</translation>
    </message>
    <message>
        <source>Print test sheet</source>
        <translation>打印测试页</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerApplyPage</name>
    <message>
        <source>Save Product Template</source>
        <translation>保存产品模板</translation>
    </message>
    <message>
        <source>Click &quot;Save&quot; to save your custom product template!</source>
        <translation>单击“保存”以保存您的自定义产品模板！</translation>
    </message>
    <message>
        <source>User product template (%1 %2) could not be saved.</source>
        <translation>无法保存用户产品模板（%1 %2）。</translation>
    </message>
    <message>
        <source>The brand and part number may not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;.</source>
        <translation>品牌和型号不能包含“/”“\”或“..”。</translation>
    </message>
    <message>
        <source>%1 is in the way and is not a file.</source>
        <translation>%1 阻碍了操作，且不是文件。</translation>
    </message>
    <message>
        <source>User product template (%1 %2) already exists.</source>
        <translation>用户产品模板（%1 %2）已存在。</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>要替换它吗？</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already taken by the user product template of brand &quot;%2&quot; and part number &quot;%3&quot;. Choose another brand or part number.</source>
        <translation>名称“%1”已被品牌“%2”、型号“%3”的用户产品模板占用。请选择其他品牌或型号。</translation>
    </message>
    <message>
        <source>The file %1 is already there and holds no saved template of this brand and part number; move it away first.</source>
        <translation>文件 %1 已存在，且不包含此品牌和型号已保存的模板；请先将其移走。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerCdPage</name>
    <message>
        <source>Product Size</source>
        <translation>产品尺寸</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>请调整单个产品的尺寸参数。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerContinuousPage</name>
    <message>
        <source>Continuous Tape Dimensions</source>
        <translation>连续标签带尺寸</translation>
    </message>
    <message>
        <source>Please enter the tape width, height range, and margins.</source>
        <translation>请输入标签带宽度、高度范围和边距。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerEllipsePage</name>
    <message>
        <source>Product Size</source>
        <translation>产品尺寸</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>请调整单个产品的尺寸参数。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerIntroPage</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Welcome to the Quillmark Vidavav Product Template Designer.</source>
        <translation>欢迎使用 Quillmark Vidavav 产品模板设计器。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerNLayoutsPage</name>
    <message>
        <source>Number of Layouts</source>
        <translation>排版数量</translation>
    </message>
    <message>
        <source>Please select the number of layouts required.</source>
        <translation>请选择所需的排版数量。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerNamePage</name>
    <message>
        <source>Name and Description</source>
        <translation>名称和描述</translation>
    </message>
    <message>
        <source>Please enter the following identifying information about the product.</source>
        <translation>请输入以下产品识别信息。</translation>
    </message>
    <message>
        <source>Brand and part number match an existing built-in product template!</source>
        <translation>品牌和型号与现有的内置产品模板相同！</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerOneLayoutPage</name>
    <message>
        <source>Layout</source>
        <translation>排版</translation>
    </message>
    <message>
        <source>Please enter parameters for your single layout.</source>
        <translation>请输入单一排版的参数。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerPageSizePage</name>
    <message>
        <source>Page Size</source>
        <translation>页面尺寸</translation>
    </message>
    <message>
        <source>Please select the product page size.</source>
        <translation>请选择产品的页面尺寸。</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>卷筒</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerPathPage</name>
    <message>
        <source>Unsupported Product Style</source>
        <translation>不支持的产品样式</translation>
    </message>
    <message>
        <source>Path based product templates are not currently supported by the Product Template Designer.</source>
        <translation>产品模板设计器目前不支持基于路径的产品模板。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerRectPage</name>
    <message>
        <source>Product Size</source>
        <translation>产品尺寸</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>请调整单个产品的尺寸参数。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerRoundPage</name>
    <message>
        <source>Product Size</source>
        <translation>产品尺寸</translation>
    </message>
    <message>
        <source>Please adjust the size parameters of a single product item.</source>
        <translation>请调整单个产品的尺寸参数。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerShapePage</name>
    <message>
        <source>Product Shape</source>
        <translation>产品形状</translation>
    </message>
    <message>
        <source>Please select the basic product shape.</source>
        <translation>请选择产品的基本形状。</translation>
    </message>
</context>
<context>
    <name>quorvel::TemplateDesignerTwoLayoutPage</name>
    <message>
        <source>Layouts</source>
        <translation>排版</translation>
    </message>
    <message>
        <source>Please enter parameters for your two layouts.</source>
        <translation>请输入两种排版的参数。</translation>
    </message>
</context>
<context>
    <name>quorvel::UndoRedoModel</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
</context>
<context>
    <name>quorvel::VariablesView</name>
    <message>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>递增</translation>
    </message>
    <message>
        <source>Step Size</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>Add Variable</source>
        <translation>添加变量</translation>
    </message>
    <message>
        <source>Edit Variable</source>
        <translation>编辑变量</translation>
    </message>
    <message>
        <source>Delete Variable</source>
        <translation>删除变量</translation>
    </message>
</context>
<context>
    <name>quorvel::barcode::Backends</name>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Code 39 Extended</source>
        <translation>Code 39 Extended</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message>
        <source>POSTNET (any)</source>
        <translation>POSTNET（任意）</translation>
    </message>
    <message>
        <source>POSTNET-5 (ZIP only)</source>
        <translation>POSTNET-5（仅 ZIP）</translation>
    </message>
    <message>
        <source>POSTNET-9 (ZIP+4)</source>
        <translation>POSTNET-9 (ZIP+4)</translation>
    </message>
    <message>
        <source>POSTNET-11 (DPBC)</source>
        <translation>POSTNET-11 (DPBC)</translation>
    </message>
    <message>
        <source>CEPNET</source>
        <translation>CEPNET</translation>
    </message>
    <message>
        <source>USPS Intelligent Mail</source>
        <translation>USPS Intelligent Mail</translation>
    </message>
    <message>
        <source>IEC16022 (DataMatrix)</source>
        <translation>IEC16022 (DataMatrix)</translation>
    </message>
    <message>
        <source>IEC18004 (QRCode)</source>
        <translation>IEC18004（QR 码）</translation>
    </message>
    <message>
        <source>Australia Post Standard</source>
        <translation>澳大利亚邮政 Standard</translation>
    </message>
    <message>
        <source>Australia Post Reply Paid</source>
        <translation>澳大利亚邮政 Reply Paid</translation>
    </message>
    <message>
        <source>Australia Post Route Code</source>
        <translation>澳大利亚邮政 Route Code</translation>
    </message>
    <message>
        <source>Australia Post Redirect</source>
        <translation>澳大利亚邮政 Redirect</translation>
    </message>
    <message>
        <source>Aztec Code</source>
        <translation>Aztec Code</translation>
    </message>
    <message>
        <source>Aztec Runes</source>
        <translation>Aztec Runes</translation>
    </message>
    <message>
        <source>BC412 (SEMI TI-95)</source>
        <translation>BC412 (SEMI TI-95)</translation>
    </message>
    <message>
        <source>CEPNet (Brazilian Post)</source>
        <translation>CEPNet（巴西邮政）</translation>
    </message>
    <message>
        <source>Channel Code</source>
        <translation>Channel Code</translation>
    </message>
    <message>
        <source>Codabar</source>
        <translation>Codabar</translation>
    </message>
    <message>
        <source>Codablock-F</source>
        <translation>Codablock-F</translation>
    </message>
    <message>
        <source>Code One</source>
        <translation>Code One</translation>
    </message>
    <message>
        <source>Code 11</source>
        <translation>Code 11</translation>
    </message>
    <message>
        <source>Code 16K</source>
        <translation>Code 16K</translation>
    </message>
    <message>
        <source>Code 2 of 5 Standard</source>
        <translation>Code 2 of 5 Standard</translation>
    </message>
    <message>
        <source>Code 2 of 5 IATA</source>
        <translation>Code 2 of 5 IATA</translation>
    </message>
    <message>
        <source>Code 2 of 5 Industrial</source>
        <translation>Code 2 of 5 Industrial</translation>
    </message>
    <message>
        <source>Code 2 of 5 Data Logic</source>
        <translation>Code 2 of 5 Data Logic</translation>
    </message>
    <message>
        <source>Code 32 (Italian Pharmacode)</source>
        <translation>Code 32（意大利药品码）</translation>
    </message>
    <message>
        <source>Code 49</source>
        <translation>Code 49</translation>
    </message>
    <message>
        <source>Code 93</source>
        <translation>Code 93</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>Code 128 (Mode C suppression)</source>
        <translation>Code 128（抑制模式 C）</translation>
    </message>
    <message>
        <source>DAFT Code</source>
        <translation>DAFT Code</translation>
    </message>
    <message>
        <source>Data Matrix</source>
        <translation>Data Matrix</translation>
    </message>
    <message>
        <source>Deutsche Post Leitcode</source>
        <translation>德国邮政 Leitcode</translation>
    </message>
    <message>
        <source>Deutsche Post Identcode</source>
        <translation>德国邮政 Identcode</translation>
    </message>
    <message>
        <source>DotCode</source>
        <translation>DotCode</translation>
    </message>
    <message>
        <source>DPD Code</source>
        <translation>DPD Code</translation>
    </message>
    <message>
        <source>Dutch Post KIX Code</source>
        <translation>荷兰邮政 KIX Code</translation>
    </message>
    <message>
        <source>EAN</source>
        <translation>EAN</translation>
    </message>
    <message>
        <source>EAN-14</source>
        <translation>EAN-14</translation>
    </message>
    <message>
        <source>FIM (Facing ID Mark)</source>
        <translation>FIM (Facing ID Mark)</translation>
    </message>
    <message>
        <source>Flattermarken</source>
        <translation>Flattermarken</translation>
    </message>
    <message>
        <source>Grid Matrix</source>
        <translation>Grid Matrix（网格矩阵码）</translation>
    </message>
    <message>
        <source>GS1-128</source>
        <translation>GS1-128</translation>
    </message>
    <message>
        <source>GS1 DataBar Omnidirectional</source>
        <translation>GS1 DataBar Omnidirectional</translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked</source>
        <translation>GS1 DataBar Stacked</translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked Omni.</source>
        <translation>GS1 DataBar Stacked Omni.</translation>
    </message>
    <message>
        <source>GS1 DataBar Expanded Stacked</source>
        <translation>GS1 DataBar Expanded Stacked</translation>
    </message>
    <message>
        <source>Han Xin</source>
        <translation>汉信码</translation>
    </message>
    <message>
        <source>HIBC Code 128</source>
        <translation>HIBC Code 128</translation>
    </message>
    <message>
        <source>HIBC Code 39</source>
        <translation>HIBC Code 39</translation>
    </message>
    <message>
        <source>HIBC Data Matrix</source>
        <translation>HIBC Data Matrix</translation>
    </message>
    <message>
        <source>HIBC QR Code</source>
        <translation>HIBC QR 码</translation>
    </message>
    <message>
        <source>HIBC PDF417</source>
        <translation>HIBC PDF417</translation>
    </message>
    <message>
        <source>HIBC MicroPDF417</source>
        <translation>HIBC MicroPDF417</translation>
    </message>
    <message>
        <source>HIBC Codablock-F</source>
        <translation>HIBC Codablock-F</translation>
    </message>
    <message>
        <source>HIBC Aztec Code</source>
        <translation>HIBC Aztec Code</translation>
    </message>
    <message>
        <source>Interleaved 2 of 5</source>
        <translation>交插二五码 (Interleaved 2 of 5)</translation>
    </message>
    <message>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <source>ITF-14</source>
        <translation>ITF-14</translation>
    </message>
    <message>
        <source>Japanese Postal</source>
        <translation>日本邮政</translation>
    </message>
    <message>
        <source>Korean Postal</source>
        <translation>韩国邮政</translation>
    </message>
    <message>
        <source>LOGMARS</source>
        <translation>LOGMARS</translation>
    </message>
    <message>
        <source>Maxicode</source>
        <translation>MaxiCode</translation>
    </message>
    <message>
        <source>MicroPDF417</source>
        <translation>MicroPDF417</translation>
    </message>
    <message>
        <source>Micro QR Code</source>
        <translation>Micro QR 码</translation>
    </message>
    <message>
        <source>MSI Plessey</source>
        <translation>MSI Plessey</translation>
    </message>
    <message>
        <source>NVE-18 (SSCC-18)</source>
        <translation>NVE-18 (SSCC-18)</translation>
    </message>
    <message>
        <source>PDF417</source>
        <translation>PDF417</translation>
    </message>
    <message>
        <source>PDF417 Compact</source>
        <translation>PDF417 Compact</translation>
    </message>
    <message>
        <source>PLANET</source>
        <translation>PLANET</translation>
    </message>
    <message>
        <source>POSTNET</source>
        <translation>POSTNET</translation>
    </message>
    <message>
        <source>Pharmacode</source>
        <translation>Pharmacode</translation>
    </message>
    <message>
        <source>Pharmacode 2-track</source>
        <translation>Pharmacode 双轨</translation>
    </message>
    <message>
        <source>Pharmazentralnummer (PZN)</source>
        <translation>Pharmazentralnummer (PZN)</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR 码</translation>
    </message>
    <message>
        <source>rMQR (Rectangular Micro QR)</source>
        <translation>rMQR（矩形 Micro QR）</translation>
    </message>
    <message>
        <source>Royal Mail 4-State Customer</source>
        <translation>Royal Mail 4-State Customer</translation>
    </message>
    <message>
        <source>Royal Mail 4-State Mailmark</source>
        <translation>Royal Mail 4-State Mailmark</translation>
    </message>
    <message>
        <source>Royal Mail 2-D Mailmark</source>
        <translation>Royal Mail 2-D Mailmark</translation>
    </message>
    <message>
        <source>Telepen</source>
        <translation>Telepen</translation>
    </message>
    <message>
        <source>Telepen Numeric</source>
        <translation>Telepen Numeric</translation>
    </message>
    <message>
        <source>UK Plessey</source>
        <translation>UK Plessey</translation>
    </message>
    <message>
        <source>UPC-E</source>
        <translation>UPC-E</translation>
    </message>
    <message>
        <source>UPU S10</source>
        <translation>UPU S10</translation>
    </message>
    <message>
        <source>VIN (Vehicle ID Number)</source>
        <translation>VIN（车辆识别代号）</translation>
    </message>
</context>
<context>
    <name>quorvel::merge::Merge</name>
    <message>
        <source>No data source plug-in is loaded for &quot;%1&quot;.</source>
        <translation>没有为“%1”加载数据源插件。</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; could not read &quot;%2&quot;.</source>
        <translation>数据源插件“%1”无法读取“%2”。</translation>
    </message>
    <message>
        <source>No merge source file was given.</source>
        <translation>未指定合并数据源文件。</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>Cannot open the merge source &quot;%1&quot;: %2</source>
        <translation>无法打开合并数据源“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot read the merge source &quot;%1&quot;: %2</source>
        <translation>无法读取合并数据源“%1”：%2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>这不是常规文件</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; failed reading &quot;%2&quot;: %3</source>
        <translation>数据源插件“%1”读取“%2”失败：%3</translation>
    </message>
    <message>
        <source>The merge source kind &quot;%1&quot; is not available here (its plug-in is not installed or did not load); no records can be read.</source>
        <translation>合并数据源类型“%1”在此不可用（其插件未安装或未能加载）；无法读取任何记录。</translation>
    </message>
    <message>
        <source>The merge source kind &quot;%1&quot; is not available here (its plug-in is not installed or did not load); the merge source &quot;%2&quot; cannot be read.</source>
        <translation>合并数据源类型“%1”在此不可用（其插件未安装或未能加载）；无法读取合并数据源“%2”。</translation>
    </message>
    <message>
        <source>The data source plug-in &quot;%1&quot; could not read &quot;%2&quot;: %3</source>
        <translation>数据源插件“%1”无法读取“%2”：%3</translation>
    </message>
    <message>
        <source>Cannot read the merge source &quot;%1&quot;: the quoted field that starts on line %2 is never closed.</source>
        <translation>无法读取合并数据源“%1”：从第 %2 行开始的带引号字段未闭合。</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ColorManagement</name>
    <message>
        <source>The destination ICC profile %1 cannot be used: %2</source>
        <translation>无法使用目标 ICC 配置文件 %1：%2</translation>
    </message>
    <message>
        <source>it is no file.</source>
        <translation>它不是文件。</translation>
    </message>
    <message>
        <source>LittleCMS could not open it as an ICC profile.</source>
        <translation>LittleCMS 无法将其作为 ICC 配置文件打开。</translation>
    </message>
    <message>
        <source>it is not a CMYK output profile (its class is &quot;%1&quot;, its colour space &quot;%2&quot;).</source>
        <translation>它不是 CMYK 输出配置文件（类别“%1”，色彩空间“%2”）。</translation>
    </message>
</context>
<context>
    <name>quorvel::model::FontSubstitution</name>
    <message>
        <source>The font &quot;%1&quot; is not installed: it is drawn with &quot;%2&quot;.</source>
        <translation>字体“%1”未安装：将使用“%2”绘制。</translation>
    </message>
</context>
<context>
    <name>quorvel::model::Model</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelBarcodeObject</name>
    <message>
        <source>Unknown barcode style &quot;%1&quot;</source>
        <translation>未知的条形码样式“%1”</translation>
    </message>
    <message>
        <source>No barcode data</source>
        <translation>没有条形码数据</translation>
    </message>
    <message>
        <source>Invalid barcode data &quot;%1&quot; for style %2: %3</source>
        <translation>条形码数据“%1”对样式 %2 无效：%3</translation>
    </message>
    <message>
        <source>Invalid barcode data &quot;%1&quot; for style %2</source>
        <translation>条形码数据“%1”对样式 %2 无效</translation>
    </message>
    <message>
        <source>Unknown barcode style</source>
        <translation>未知的条形码样式</translation>
    </message>
    <message>
        <source>Invalid barcode data</source>
        <translation>条形码数据无效</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelImageObject</name>
    <message>
        <source>No image</source>
        <translation>无图像</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; does not exist</source>
        <translation>图像文件“%1”不存在</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is not a regular file</source>
        <translation>图像文件“%1”不是常规文件</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; cannot be opened</source>
        <translation>图像文件“%1”无法打开</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is %2 x %3 pixels, more than the %4 MiB an image may take</source>
        <translation>图像文件“%1”为 %2 x %3 像素，超过了单个图像允许的 %4 MiB</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; cannot be read as an image</source>
        <translation>图像文件“%1”无法作为图像读取</translation>
    </message>
    <message>
        <source>Embedded image &quot;%1&quot; is %2 x %3 pixels, more than the %4 MiB an image may take</source>
        <translation>嵌入的图像“%1”为 %2 x %3 像素，超过了单个图像允许的 %4 MiB</translation>
    </message>
    <message>
        <source>Embedded image &quot;%1&quot; cannot be read as an image</source>
        <translation>嵌入的图像“%1”无法作为图像读取</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is outside the project folder &quot;%3&quot;</source>
        <translation>字段“%2”的图像文件“%1”位于项目文件夹“%3”之外</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; does not exist</source>
        <translation>字段“%2”的图像文件“%1”不存在</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is not a regular file</source>
        <translation>字段“%2”的图像文件“%1”不是常规文件</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; cannot be opened</source>
        <translation>字段“%2”的图像文件“%1”无法打开</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is %3 x %4 pixels, more than the %5 MiB an image may take</source>
        <translation>字段“%2”的图像文件“%1”为 %3 x %4 像素，超过了单个图像允许的 %5 MiB</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; cannot be read as an image</source>
        <translation>字段“%2”的图像文件“%1”无法作为图像读取</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; is larger than the %2 MiB an SVG image may take</source>
        <translation>图像文件“%1”超过了 SVG 图像允许的 %2 MiB</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot; is larger than the %3 MiB an SVG image may take</source>
        <translation>字段“%2”的图像文件“%1”超过了 SVG 图像允许的 %3 MiB</translation>
    </message>
    <message>
        <source>SVG image &quot;%1&quot;</source>
        <translation>SVG 图像“%1”</translation>
    </message>
    <message>
        <source>%1 holds SVG data: URIs nested more than %2 deep; flatten the drawing</source>
        <translation>%1 包含嵌套超过 %2 层的 SVG data: URI；请将图形扁平化</translation>
    </message>
    <message>
        <source>%1 holds a compressed SVG data: URI that is damaged or inflates beyond %2 MiB</source>
        <translation>%1 包含已损坏或解压后超过 %2 MiB 的压缩 SVG data: URI</translation>
    </message>
    <message>
        <source>%1 refers to &quot;%2&quot; outside it in &lt;%3&gt; of an SVG inside a data: URI; embed what it names in the drawing</source>
        <translation>%1 在 data: URI 内 SVG 的 &lt;%3&gt; 中引用了其外部的“%2”；请将所引用的内容嵌入图形中</translation>
    </message>
    <message>
        <source>%1 refers to &quot;%2&quot; outside it in &lt;%3&gt;; embed what it names in the drawing</source>
        <translation>%1 在 &lt;%3&gt; 中引用了其外部的“%2”；请将所引用的内容嵌入图形中</translation>
    </message>
    <message>
        <source>Image file &quot;%1&quot; of field &quot;%2&quot;</source>
        <translation>字段“%2”的图像文件“%1”</translation>
    </message>
</context>
<context>
    <name>quorvel::model::ModelTextObject</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
</context>
<context>
    <name>quorvel::model::OutputProblem</name>
    <message>
        <source>Page %1, label %2</source>
        <translation>第 %1 页，标签 %2</translation>
    </message>
    <message>
        <source>object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Object %1 (%2 #%3), page %4, label %5</source>
        <translation>对象 %1（%2 #%3），第 %4 页，标签 %5</translation>
    </message>
    <message>
        <source>Record %1, object %2 (%3 #%4), page %5, label %6</source>
        <translation>记录 %1，对象 %2（%3 #%4），第 %5 页，标签 %6</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>条形码</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>box</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>line</source>
        <translation>线条</translation>
    </message>
</context>
<context>
    <name>quorvel::model::PageRenderer</name>
    <message>
        <source>There is no label document to print.</source>
        <translation>没有可打印的标签文档。</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; has no page size.</source>
        <translation>模板“%1”没有页面尺寸。</translation>
    </message>
    <message>
        <source>%1 does not accept the page size %2 x %3 pt.</source>
        <translation>%1 不接受页面尺寸 %2 x %3 pt。</translation>
    </message>
    <message>
        <source>%1 does not accept zero page margins.</source>
        <translation>%1 不接受零页边距。</translation>
    </message>
    <message>
        <source>Cannot start printing to %1.</source>
        <translation>无法开始打印到 %1。</translation>
    </message>
    <message>
        <source>Cannot start page %1 of %2 on %3.</source>
        <translation>无法在 %3 上开始第 %1 页（共 %2 页）。</translation>
    </message>
    <message>
        <source>Printing to %1 failed on page %2 of %3.</source>
        <translation>打印到 %1 时在第 %2 页（共 %3 页）失败。</translation>
    </message>
    <message>
        <source>Printing to %1 did not complete.</source>
        <translation>打印到 %1 未完成。</translation>
    </message>
    <message>
        <source>Position or size past any paper (%1 mm from the label&apos;s corner)</source>
        <translation>位置或尺寸超出任何纸张范围（距标签角 %1 mm）</translation>
    </message>
    <message>
        <source>Cannot write a part of %1 in %2: %3.</source>
        <translation>无法将 %1 的一部分写入 %2：%3。</translation>
    </message>
    <message>
        <source>The copy of the document for a part of %1 does not lay out as the document.</source>
        <translation>用于 %1 一部分的文档副本的版面与文档不一致。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot read a part of %1 back: %2.</source>
        <translation>无法读回 %1 的一部分：%2。</translation>
    </message>
    <message>
        <source>Cannot join the parts of %1: %2.</source>
        <translation>无法合并 %1 的各部分：%2。</translation>
    </message>
</context>
<context>
    <name>quorvel::model::SubstitutionField</name>
    <message>
        <source>The value &quot;%1&quot; of the field &quot;%2&quot; is not a number that the format %3 can print; correct the data or the format.</source>
        <translation>字段“%2”的值“%1”不是格式 %3 可以打印的数字；请更正数据或格式。</translation>
    </message>
</context>
<context>
    <name>talv::plugins::PluginManager</name>
    <message>
        <source>Plugin manifest &apos;%1&apos; is not a JSON object.</source>
        <translation>插件清单“%1”不是 JSON 对象。</translation>
    </message>
    <message>
        <source>Plugin manifest &apos;%1&apos; is missing required fields.</source>
        <translation>插件清单“%1”缺少必填字段。</translation>
    </message>
    <message>
        <source>Plugin does not support platform &apos;%1&apos;.</source>
        <translation>插件不支持平台“%1”。</translation>
    </message>
    <message>
        <source>Unsupported plugin API version &apos;%1&apos;.</source>
        <translation>不支持的插件 API 版本“%1”。</translation>
    </message>
    <message>
        <source>Plugin is disabled.</source>
        <translation>插件已禁用。</translation>
    </message>
    <message>
        <source>Plugin binary is missing for platform &apos;%1&apos;.</source>
        <translation>缺少平台“%1”的插件二进制文件。</translation>
    </message>
    <message>
        <source>Plugin binary &apos;%1&apos; for platform &apos;%2&apos; is not a file inside the plugin folder.</source>
        <translation>平台“%2”的插件二进制文件“%1”不是插件文件夹中的文件。</translation>
    </message>
    <message>
        <source>Missing plugin dependency &apos;%1&apos;.</source>
        <translation>缺少插件依赖项“%1”。</translation>
    </message>
    <message>
        <source>Plugin dependency &apos;%1&apos; requires version %2 or newer.</source>
        <translation>插件依赖项“%1”需要 %2 或更高版本。</translation>
    </message>
    <message>
        <source>Plugin path is required.</source>
        <translation>必须提供插件路径。</translation>
    </message>
    <message>
        <source>Could not disable plugin at &apos;%1&apos;.</source>
        <translation>无法禁用“%1”处的插件。</translation>
    </message>
    <message>
        <source>Could not enable plugin at &apos;%1&apos;.</source>
        <translation>无法启用“%1”处的插件。</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; carries no plugin metadata.</source>
        <translation>插件库“%1”不含插件元数据。</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares the interface id &apos;%2&apos;, not &apos;%3&apos;.</source>
        <translation>插件库“%1”声明的接口 ID 是“%2”，而不是“%3”。</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares the id &apos;%2&apos;, but its manifest declares &apos;%3&apos;.</source>
        <translation>插件库“%1”声明的 ID 为“%2”，但其清单声明为“%3”。</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; declares API version &apos;%2&apos;, but its manifest declares &apos;%3&apos;.</source>
        <translation>插件库“%1”声明的 API 版本为“%2”，但其清单声明为“%3”。</translation>
    </message>
    <message>
        <source>Plugin dependency &apos;%1&apos; is not loaded.</source>
        <translation>插件依赖项“%1”未加载。</translation>
    </message>
    <message>
        <source>Loaded library does not implement TALV IPlugin.</source>
        <translation>加载的库未实现 TALV IPlugin。</translation>
    </message>
    <message>
        <source>Plugin initialization failed.</source>
        <translation>插件初始化失败。</translation>
    </message>
    <message>
        <source>Plugin dependencies are not loaded: %1.</source>
        <translation>插件依赖项未加载：%1。</translation>
    </message>
    <message>
        <source>Loading the plugin library threw an exception: %1</source>
        <translation>加载插件库时引发异常：%1</translation>
    </message>
    <message>
        <source>Plugin initialization failed: %1</source>
        <translation>插件初始化失败：%1</translation>
    </message>
    <message>
        <source>Plugin &apos;%1&apos; failed to shut down: %2</source>
        <translation>插件“%1”关闭失败：%2</translation>
    </message>
    <message>
        <source>Could not open plugin manifest &apos;%1&apos; (%2).</source>
        <translation>无法打开插件清单“%1”（%2）。</translation>
    </message>
</context>
<context>
    <name>talv::process::EarlierPrint</name>
    <message>
        <source>dispatch status &apos;%1&apos;</source>
        <translation>发送状态“%1”</translation>
    </message>
    <message>
        <source>lp accepted it as request &apos;%1&apos;</source>
        <translation>lp 已将其作为请求“%1”接受</translation>
    </message>
    <message>
        <source>an earlier dispatch may have printed it</source>
        <translation>之前的发送可能已将其打印</translation>
    </message>
</context>
</TS>
