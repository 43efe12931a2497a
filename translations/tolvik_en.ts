<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>tolvik::editor::AboutBox</name>
    <message>
        <source>中英文程式語言直譯器</source>
        <translation>A programming language in two languages</translation>
    </message>
    <message>
        <source>這是一個可以訓練您邏輯思考能力,</source>
        <translation>It trains you to think step by step,</translation>
    </message>
    <message>
        <source>甚至實現創意的軟體, 希望您喜歡它!!</source>
        <translation>and to make your own ideas come true. Enjoy!!</translation>
    </message>
    <message>
        <source>!!!請開啟範例程式練習!!!</source>
        <translation>!!! Try the example programs !!!</translation>
    </message>
    <message>
        <source>Tolvik 開發小組製作</source>
        <translation>Made by the Tolvik team</translation>
    </message>
    <message>
        <source>歡迎到專案網頁留下意見</source>
        <translation>Tell us what you think on our web page</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>本程式的說明</source>
        <translation>Help for Tolvik</translation>
    </message>
    <message>
        <source>到 Tolvik 網站下載新版本</source>
        <translation>Get the newest Tolvik from the website</translation>
    </message>
</context>
<context>
    <name>tolvik::editor::CrashRecovery</name>
    <message>
        <source>找回來的程式還沒有檔名，存檔時會問你要存在哪裡</source>
        <translation>The program has no file name yet: when you save it, Tolvik asks where to put it</translation>
    </message>
    <message>
        <source>找回來的程式存檔時會存回 %1</source>
        <translation>When you save the program, it goes back into %1</translation>
    </message>
    <message>
        <source>；按「否」會把它丟掉。</source>
        <translation>. Press No to throw it away.</translation>
    </message>
    <message>
        <source>上次程式沒有正常結束。要找回還沒存檔的程式嗎？</source>
        <translation>Tolvik did not close properly last time. Do you want to get back the work you had not saved?</translation>
    </message>
</context>
<context>
    <name>tolvik::editor::FaultNote</name>
    <message>
        <source>按一下就關掉</source>
        <translation>Click to close</translation>
    </message>
</context>
<context>
    <name>tolvik::editor::FindDialog</name>
    <message>
        <source>取代</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>尋找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>尋找目標(&amp;N):</source>
        <translation>Fi&amp;nd what:</translation>
    </message>
    <message>
        <source>取代為(&amp;P):</source>
        <translation>Re&amp;place with:</translation>
    </message>
    <message>
        <source>全字拼寫須符合(&amp;W)</source>
        <translation>Match &amp;whole word only</translation>
    </message>
    <message>
        <source>大小寫須相符(&amp;C)</source>
        <translation>Match &amp;case</translation>
    </message>
    <message>
        <source>取代(&amp;R)</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>全部取代(&amp;A)</source>
        <translation>Replace &amp;All</translation>
    </message>
    <message>
        <source>找下一個(&amp;F)</source>
        <translation>&amp;Find Next</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tolvik::editor::FindReplace</name>
    <message>
        <source>找不到「%1」</source>
        <translation>Cannot find “%1”</translation>
    </message>
</context>
<context>
    <name>tolvik::editor::FontDialog</name>
    <message>
        <source>字型</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>色彩(&amp;C):</source>
        <translation>&amp;Colour:</translation>
    </message>
</context>
<context>
    <name>tolvik::editor::FormatCommands</name>
    <message>
        <source>減少縮排</source>
        <translation>Indent less</translation>
    </message>
    <message>
        <source>增加縮排</source>
        <translation>Indent more</translation>
    </message>
    <message>
        <source>傾斜</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>粗體</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>底線</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>字形顏色</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>字型大小要在 1 到 %1 之間</source>
        <translation>The font size must be between 1 and %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a whole number</translation>
    </message>
</context>
<context>
    <name>tolvik::editor::HelpWindow</name>
    <message>
        <source>&lt;h2&gt;找不到這一頁說明&lt;/h2&gt;&lt;p&gt;說明檔 &lt;code&gt;%1&lt;/code&gt; 不見了。&lt;/p&gt;&lt;p&gt;請按「說明首頁」回到首頁；如果首頁也打不開，請老師重新安裝 Tolvik。&lt;/p&gt;</source>
        <translation>&lt;h2&gt;This help page cannot be found&lt;/h2&gt;&lt;p&gt;The help file &lt;code&gt;%1&lt;/code&gt; is missing.&lt;/p&gt;&lt;p&gt;Press “Help home” to go back to the first page. If that page does not open either, ask your teacher to install Tolvik again.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tolvik 說明</source>
        <translation>Tolvik Help</translation>
    </message>
    <message>
        <source>← 上一頁</source>
        <translation>← Back</translation>
    </message>
    <message>
        <source>下一頁 →</source>
        <translation>Forward →</translation>
    </message>
    <message>
        <source>說明首頁</source>
        <translation>Help home</translation>
    </message>
</context>
<context>
    <name>tolvik::editor::LineReadingView</name>
    <message>
        <source>範例:</source>
        <translation>Example:</translation>
    </message>
    <message>
        <source>第 %1 行是「%2」</source>
        <translation>Line %1 is “%2”</translation>
    </message>
    <message>
        <source>例子：</source>
        <translation>Example: </translation>
    </message>
    <message>
        <source>按一下左邊的紅點，電腦就幫你改成：「%1」</source>
        <translation>Click the red dot on the left and the computer changes the line to: “%1”</translation>
    </message>
    <message>
        <source>執行到這一行時出了錯：</source>
        <translation>Something went wrong when the program ran this line: </translation>
    </message>
    <message>
        <source>第 %1 行出了錯：</source>
        <translation>Something went wrong on line %1: </translation>
    </message>
</context>
<context>
    <name>tolvik::editor::MainWindow</name>
    <message>
        <source>Tolvik說明(&amp;H)</source>
        <translation>Tolvik &amp;Help</translation>
    </message>
    <message>
        <source>Tolvik指令集(&amp;C)</source>
        <translation>Tolvik &amp;Statements</translation>
    </message>
    <message>
        <source>Tolvik函數集(&amp;F)</source>
        <translation>Tolvik &amp;Functions</translation>
    </message>
    <message>
        <source>Tolvik的限制(&amp;L)</source>
        <translation>Tolvik &amp;Limits</translation>
    </message>
    <message>
        <source>開啟新檔</source>
        <translation>New program</translation>
    </message>
    <message>
        <source>開啟舊檔</source>
        <translation>Open a program</translation>
    </message>
    <message>
        <source>儲存檔案</source>
        <translation>Save the program</translation>
    </message>
    <message>
        <source>列印程式</source>
        <translation>Print the program</translation>
    </message>
    <message>
        <source>剪下</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>貼上</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>尋找文字</source>
        <translation>Find text</translation>
    </message>
    <message>
        <source>復原</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>執行程式</source>
        <translation>Run the program</translation>
    </message>
    <message>
        <source>複製格式</source>
        <translation>Copy the format</translation>
    </message>
    <message>
        <source>貼上格式</source>
        <translation>Paste the format</translation>
    </message>
    <message>
        <source>檔案(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>開新檔案(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>開啟舊檔(&amp;O)</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>儲存檔案(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>另存新檔(&amp;A)</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>列印(&amp;P)</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>預覽列印(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>結束(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>編輯(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>復原(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重做(&amp;D)</source>
        <translation>Re&amp;do</translation>
    </message>
    <message>
        <source>剪下(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>複製(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>把文字複製到剪貼簿</source>
        <translation>Copy the text to the clipboard</translation>
    </message>
    <message>
        <source>貼上(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>全選(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>複製格式(&amp;O)</source>
        <translation>C&amp;opy Format</translation>
    </message>
    <message>
        <source>貼上格式(&amp;B)</source>
        <translation>Paste &amp;Format</translation>
    </message>
    <message>
        <source>尋找(&amp;F)</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>找下一個(&amp;N)</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>取代(&amp;R)</source>
        <translation>&amp;Replace...</translation>
    </message>
    <message>
        <source>檢視(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>工具列(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>符號表(&amp;S)</source>
        <translation>&amp;Symbol Bar</translation>
    </message>
    <message>
        <source>狀態列(&amp;B)</source>
        <translation>Status &amp;Bar</translation>
    </message>
    <message>
        <source>像Office 的工具列</source>
        <translation>Flat Toolbar Buttons</translation>
    </message>
    <message>
        <source>每一行的解讀(&amp;L)</source>
        <translation>How Each &amp;Line Reads</translation>
    </message>
    <message>
        <source>介面語言(&amp;G)</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <source>插入(&amp;I)</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>顏色值(&amp;C)</source>
        <translation>&amp;Colour Number...</translation>
    </message>
    <message>
        <source>檔案名稱(不含路徑)</source>
        <translation>File Name (without Folder)...</translation>
    </message>
    <message>
        <source>檔案名稱(完整路徑)</source>
        <translation>File Name (with Full Path)...</translation>
    </message>
    <message>
        <source>執行(&amp;R)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>執行程式(&amp;G)</source>
        <translation>Run the Pro&amp;gram</translation>
    </message>
    <message>
        <source>執行選取區域(&amp;M)</source>
        <translation>Run the S&amp;elected Lines</translation>
    </message>
    <message>
        <source>設定工作資料夾</source>
        <translation>Choose the Working Folder...</translation>
    </message>
    <message>
        <source>說明(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>關於Tolvik(&amp;A)</source>
        <translation>&amp;About Tolvik</translation>
    </message>
    <message>
        <source>別忘了按滑鼠右鍵, 會出現快取指令表哦!</source>
        <translation>Tip: press the right mouse button in the text for a menu of ready-made statements!</translation>
    </message>
    <message>
        <source>工具列</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>符號表</source>
        <translation>Symbol Bar</translation>
    </message>
</context>
<context>
    <name>tolvik::editor::Printing</name>
    <message>
        <source>列印「%1」的時候發生錯誤。</source>
        <translation>Something went wrong while printing “%1”.</translation>
    </message>
    <message>
        <source>第 %1 頁，共 %2 頁</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>程式未命名</source>
        <translation>Untitled program</translation>
    </message>
    <message>
        <source>列印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>預覽列印</source>
        <translation>Print Preview</translation>
    </message>
</context>
<context>
    <name>tolvik::editor::ProgramDocument</name>
    <message>
        <source>是否儲存更動的內容</source>
        <translation>Do you want to save your changes?</translation>
    </message>
    <message>
        <source>是否儲存目前的內容</source>
        <translation>Do you want to save this program?</translation>
    </message>
    <message>
        <source>程式未命名</source>
        <translation>Untitled program</translation>
    </message>
    <message>
        <source>是否要取代原有的檔案 </source>
        <translation>Do you want to replace the file </translation>
    </message>
    <message>
        <source>這個檔案是純文字檔，存不下字型、粗體、顏色、縮排這些格式。
要把程式另外存成 RTF 檔（純文字檔不會改動），還是去掉格式再存？</source>
        <translation>This is a plain text file: it cannot keep fonts, bold, colours or indents.
Save the program as a new RTF file (the text file stays as it is), or take the formatting away and save?</translation>
    </message>
    <message>
        <source>另存成 RTF 檔</source>
        <translation>Save as RTF</translation>
    </message>
    <message>
        <source>去掉格式</source>
        <translation>Remove Formatting</translation>
    </message>
</context>
<context>
    <name>tolvik::editor::QtEditorDialogs</name>
    <message>
        <source>程式 (*.rtf *.txt)</source>
        <translation>Programs (*.rtf *.txt)</translation>
    </message>
    <message>
        <source>程式檔案 (*.RTF *.Rtf *.rtf)</source>
        <translation>Program files (*.RTF *.Rtf *.rtf)</translation>
    </message>
    <message>
        <source>純文字檔 (*.txt *.TXT)</source>
        <translation>Plain text files (*.txt *.TXT)</translation>
    </message>
    <message>
        <source>所有檔案(*.*) (*)</source>
        <translation>All files (*.*) (*)</translation>
    </message>
    <message>
        <source>所有檔案 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Please confirm</translation>
    </message>
    <message>
        <source>開啟程式</source>
        <translation>Open a Program</translation>
    </message>
    <message>
        <source>另存新檔</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>插入檔名/更改工作資料夾</source>
        <translation>Insert a File Name / Choose the Working Folder</translation>
    </message>
    <message>
        <source>色彩</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>tolvik::editor::RunCommands</name>
    <message>
        <source>請先選取要執行的程式</source>
        <translation>First select the lines you want to run</translation>
    </message>
    <message>
        <source>程式還在執行中，請先按 Shift+F5 停止它。</source>
        <translation>The program is still running. Press Shift+F5 to stop it first.</translation>
    </message>
    <message>
        <source>第 %1 行: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>第 %1 行: 程式在這一行停下來了</source>
        <translation>Line %1: the program stopped on this line</translation>
    </message>
    <message>
        <source>工作資料夾已經改為: </source>
        <translation>The working folder is now: </translation>
    </message>
</context>
<context>
    <name>tolvik::editor::SnippetMenu</name>
    <message>
        <source>複製(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>貼上(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>剪下(&amp;X)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>輸入提示訊息</source>
        <translation>Type the Question</translation>
    </message>
    <message>
        <source>請輸入你想要讓使用者看到的提示訊息</source>
        <translation>Type the question the person using your program will see</translation>
    </message>
    <message>
        <source>輸入要顯示的文字</source>
        <translation>Type the Text</translation>
    </message>
    <message>
        <source>請輸入你想要顯示的文字</source>
        <translation>Type the text you want to show</translation>
    </message>
    <message>
        <source>輸入(接收一個變數)</source>
        <translation>Input (ask for a value and keep it in a variable)</translation>
    </message>
    <message>
        <source>格式:輸入+s提示訊息+變數名稱。範例:輸入  &quot;請輸入您的身高&quot;  身高</source>
        <translation>Form: Input + question text + variable name. Example: Input &quot;How tall are you?&quot; height</translation>
    </message>
    <message>
        <source>顯示(顯示一段訊息)</source>
        <translation>Show (show a message)</translation>
    </message>
    <message>
        <source>格式:顯示+s提示訊息。範例:顯示  &quot;你是一個大帥哥&quot; </source>
        <translation>Form: Show + message text. Example: Show &quot;You are a star!&quot;</translation>
    </message>
    <message>
        <source>如果...結束如果(進行判斷)</source>
        <translation>If ... EndIf (decide)</translation>
    </message>
    <message>
        <source>格式: 如果+條件+就 &lt;換行&gt; 敘述 ...&lt;結束如果&gt; </source>
        <translation>Form: If + condition &lt;new line&gt; statements ... &lt;EndIf&gt;</translation>
    </message>
    <message>
        <source>要不然</source>
        <translation>Else</translation>
    </message>
    <message>
        <source>背景顏色(清除螢幕並設定背景顏色)</source>
        <translation>BackGround (clear the screen with a colour)</translation>
    </message>
    <message>
        <source>格式: 背景顏色+s顏色名稱, 或者:背景顏色+i顏色值。範例:背景顏色 &quot;紅色&quot;, 或:背景顏色 255。</source>
        <translation>Form: BackGround + colour name, or BackGround + colour number. Example: BackGround 255</translation>
    </message>
    <message>
        <source>顯示圖形(顯示BMP、GIF、JPG三種圖形)</source>
        <translation>ShowPic (show a BMP, GIF or JPG picture)</translation>
    </message>
    <message>
        <source>格式:顯示圖形+i左上角X軸,i左上角Y軸,s檔名,s靜態。範例:顯示圖形 50,50,&quot;我的相片.jpg&quot;</source>
        <translation>Form: ShowPic + left X, top Y, file name, still. Example: ShowPic 50,50,&quot;my photo.jpg&quot;</translation>
    </message>
    <message>
        <source>播放媒體(播放WAV、MID、AVI等檔案)</source>
        <translation>PlayMedia (play a WAV, MID, AVI ... file)</translation>
    </message>
    <message>
        <source>格式:播放媒體  s檔名。範例:播放媒體 &quot;我的音樂.MID&quot;</source>
        <translation>Form: PlayMedia + file name. Example: PlayMedia &quot;my song.MID&quot;</translation>
    </message>
    <message>
        <source>設定字型(設定螢幕輸出時的字型屬性)</source>
        <translation>SetFont (the font that TextOut writes in)</translation>
    </message>
    <message>
        <source>格式:設定字型  s字型名稱+i大小+s顏色+s粗體+s斜體+s底線+s刪除線。範例:設定字型 &quot;標楷體&quot;,24,&quot;紅色&quot;,&quot;粗體&quot;,,,&quot;刪除線&quot;</source>
        <translation>Form: SetFont + font name, size, colour, bold, italic, underline, strike-out. Example: SetFont &quot;Times New Roman&quot;,24,255</translation>
    </message>
    <message>
        <source>螢幕輸出(在螢幕上顯示文字)</source>
        <translation>TextOut (write text on the screen)</translation>
    </message>
    <message>
        <source>格式:螢幕輸出  i位置X+i位置Y,s要顯示的文字。範例:螢幕輸出 20,25,&quot;你是我的偶像!&quot;</source>
        <translation>Form: TextOut + X, Y, text to write. Example: TextOut 20,25,&quot;You are my hero!&quot;</translation>
    </message>
    <message>
        <source>暫停(等使用者按了任意鍵之後,程式才繼續)</source>
        <translation>Pause (wait until a key is pressed)</translation>
    </message>
    <message>
        <source>結束程式(結束整個程式的執行)</source>
        <translation>Quit (end the whole program)</translation>
    </message>
    <message>
        <source>嗶一聲(發出嗶聲)</source>
        <translation>Beep (make a beep)</translation>
    </message>
    <message>
        <source>上網(啟動瀏覽器, 並到某個網址)</source>
        <translation>Internet (open a web page in the browser)</translation>
    </message>
    <message>
        <source>格式:上網+s網址。範例:上網 &quot;https://zh.wikipedia.org/&quot;</source>
        <translation>Form: Internet + web address. Example: Internet &quot;https://en.wikipedia.org/&quot;</translation>
    </message>
    <message>
        <source>執行軟體(執行其他的軟體)</source>
        <translation>RunSoft (start another program)</translation>
    </message>
    <message>
        <source>格式:執行軟體+s檔名。範例:執行軟體 &quot;c:\Program Files\Microsoft Office\Word.exe&quot;</source>
        <translation>Form: RunSoft + file name. Example: RunSoft &quot;c:\Program Files\Microsoft Office\Word.exe&quot;</translation>
    </message>
    <message>
        <source>顯示滑鼠座標</source>
        <translation>ShowMousePos (show where the mouse is)</translation>
    </message>
    <message>
        <source>顯示滑鼠座標可以在執行程式時, 讓設計者計算位置</source>
        <translation>ShowMousePos shows where the mouse is while the program runs, to help you find places on the screen</translation>
    </message>
    <message>
        <source>畫線(畫直線)</source>
        <translation>Line (draw a straight line)</translation>
    </message>
    <message>
        <source>畫線 i起點X,i起點Y,i終點X,i終點Y,s顏色,i寬度。範例:畫線 5,5,250,300,&quot;紅色&quot;,3</source>
        <translation>Form: Line + start X, start Y, end X, end Y, colour, width. Example: Line 5,5,250,300,255,3</translation>
    </message>
    <message>
        <source>畫方(畫一個方形)</source>
        <translation>Rect (draw a rectangle)</translation>
    </message>
    <message>
        <source>格式:畫方  i左上角X,i左上角Y,i右下角X,i右下角Y,s顏色,s填在裡面的顏色,i寬度。範例:畫方 5,5,50,50,&quot;藍色&quot;,&quot;綠色&quot;,3</source>
        <translation>Form: Rect + left X, top Y, right X, bottom Y, colour, fill colour, width. Example: Rect 5,5,50,50,0,65535,3</translation>
    </message>
    <message>
        <source>畫圓(畫一個圓形)</source>
        <translation>Circle (draw a circle or an oval)</translation>
    </message>
    <message>
        <source>格式:畫圓  i左上角X,i左上角Y,i右下角X,i右下角Y,s顏色,s填在裡面的顏色,i寬度。範例:畫圓 5,5,50,50,&quot;藍色&quot;,&quot;綠色&quot;,3</source>
        <translation>Form: Circle + left X, top Y, right X, bottom Y, colour, fill colour, width. Example: Circle 5,5,50,50,0,65535,3</translation>
    </message>
    <message>
        <source>填色(在某一塊封閉區域填色)</source>
        <translation>Paint (fill a closed area with colour)</translation>
    </message>
    <message>
        <source>格式:填色  i位置X,i位置Y,s顏色。範例:填色  25,25,&quot;粉紅色&quot;</source>
        <translation>Form: Paint + X, Y, colour. Example: Paint 25,25,255</translation>
    </message>
    <message>
        <source>儲存畫面(將目前的螢幕畫面存起來)</source>
        <translation>SaveBG (keep the picture on the screen)</translation>
    </message>
    <message>
        <source>載入畫面(將儲存的畫面叫回來)</source>
        <translation>LoadBG (bring the kept picture back)</translation>
    </message>
    <message>
        <source>更新畫面(讓螢幕顯示最新的畫圖動作)</source>
        <translation>Refresh (show the newest drawing on the screen)</translation>
    </message>
    <message>
        <source>當...結束當(條件成立時,執行&apos;當&apos;至&apos;結束當&apos;之間的程式)</source>
        <translation>While ... EndWhile (repeat the lines between them while the condition is true)</translation>
    </message>
    <message>
        <source>從  到  累加...下一個(計次執行程式)</source>
        <translation>For ... To ... Step ... Next (repeat a number of times)</translation>
    </message>
    <message>
        <source>選擇...條件...結束選擇(依各種條件來執行程式)</source>
        <translation>Select ... Case ... EndCase (choose what to run by the cases)</translation>
    </message>
    <message>
        <source>執行副程式(執行一個副程式)</source>
        <translation>Run (run a subroutine)</translation>
    </message>
    <message>
        <source>格式:執行副程式 副程式名稱。範例:執行副程式 歡呼</source>
        <translation>Form: Run + subroutine name. Example: Run cheer</translation>
    </message>
    <message>
        <source>副程式(代表副程式的開始)</source>
        <translation>Sub (the start of a subroutine)</translation>
    </message>
    <message>
        <source>詢問是否(出現一段訊息,使用者可選是否)</source>
        <translation>AskYN (ask a question to answer Yes or No)</translation>
    </message>
    <message>
        <source>格式:詢問是否(s詢問文字)--&gt;傳回 &quot;是&quot; 或 &quot;否&quot;。範例:詢問是否(&quot;你要繼續玩嗎?&quot;)</source>
        <translation>Form: AskYN(question) --&gt; gives &quot;是&quot; (yes) or &quot;否&quot; (no). Example: AskYN(&quot;Do you want to play again?&quot;)</translation>
    </message>
    <message>
        <source>選擇(出現多個選擇,讓使用者選)</source>
        <translation>Select (let the person choose from a list)</translation>
    </message>
    <message>
        <source>格式:選擇(s詢問文字,i選項個數,s選項一,s選項二,....)--&gt;傳回其中一個選項。範例:選擇(&quot;請問你是?&quot;,2,&quot;男生&quot;,&quot;女生&quot;)</source>
        <translation>Form: Select(question, number of choices, choice 1, choice 2, ...) --&gt; gives the choice. Example: Select(&quot;Which do you like?&quot;,2,&quot;cats&quot;,&quot;dogs&quot;)</translation>
    </message>
    <message>
        <source>按鍵(傳回使用者所按的按鍵)</source>
        <translation>Inkey (the key that was pressed)</translation>
    </message>
    <message>
        <source>格式:按鍵(i時間)-&gt;傳回按鍵,1秒=1000,若參數為0,則表一直等到使用者按鍵為止,例:按鍵(500)-&gt;代表等待0.5秒</source>
        <translation>Form: Inkey(time) -&gt; gives the key; 1 second = 1000, and 0 waits until a key is pressed. Example: Inkey(500) waits half a second</translation>
    </message>
    <message>
        <source>存成檔案(將某區塊存成 BMP 圖檔)</source>
        <translation>SaveToFile (save part of the screen as a BMP picture)</translation>
    </message>
    <message>
        <source>格式:存成檔案(i左上角X,i左上角Y,i右下角X,i右下角Y,s檔名)。範例: 存成檔案(5,5,100,100,&quot;我的作品.bmp&quot;)</source>
        <translation>Form: SaveToFile(left X, top Y, right X, bottom Y, file name). Example: SaveToFile(5,5,100,100,&quot;my work.bmp&quot;)</translation>
    </message>
    <message>
        <source>儲存區塊(將某區塊暫存起來, 有 1~3 塊)</source>
        <translation>SaveBlock (keep part of the screen, in place 1 to 3)</translation>
    </message>
    <message>
        <source>格式:儲存區塊(i左上角X,i左上角Y,i右下角X,i右下角Y,i區塊代號)。範例: 儲存區塊(5,5,100,100,1)</source>
        <translation>Form: SaveBlock(left X, top Y, right X, bottom Y, place number). Example: SaveBlock(5,5,100,100,1)</translation>
    </message>
    <message>
        <source>取回區塊(將儲存的區塊取回)</source>
        <translation>LoadBlock (put a kept part back)</translation>
    </message>
    <message>
        <source>格式:取回區塊(i左上角X,i左上角Y,i區塊代號)。範例: 取回區塊(5,5,1)</source>
        <translation>Form: LoadBlock(left X, top Y, place number). Example: LoadBlock(5,5,1)</translation>
    </message>
    <message>
        <source>年(傳回今年的西元年份)</source>
        <translation>Year (this year)</translation>
    </message>
    <message>
        <source>格式:年()--&gt;傳回 i年</source>
        <translation>Form: Year() --&gt; gives the year</translation>
    </message>
    <message>
        <source>月(傳回今年的月份)</source>
        <translation>Month (this month)</translation>
    </message>
    <message>
        <source>格式:月()--&gt;傳回 i月</source>
        <translation>Form: Month() --&gt; gives the month</translation>
    </message>
    <message>
        <source>日(傳回今年的日期)</source>
        <translation>Day (the day of the month)</translation>
    </message>
    <message>
        <source>格式:日()--&gt;傳回 i日</source>
        <translation>Form: Day() --&gt; gives the day</translation>
    </message>
    <message>
        <source>時(傳回目前的時)</source>
        <translation>Hour (the hour now)</translation>
    </message>
    <message>
        <source>格式:時()--&gt;傳回 i時</source>
        <translation>Form: Hour() --&gt; gives the hour</translation>
    </message>
    <message>
        <source>分(傳回目前的分)</source>
        <translation>Minute (the minute now)</translation>
    </message>
    <message>
        <source>格式:分()--&gt;傳回 i分</source>
        <translation>Form: Minute() --&gt; gives the minute</translation>
    </message>
    <message>
        <source>秒(傳回目前的秒)</source>
        <translation>Second (the second now)</translation>
    </message>
    <message>
        <source>格式:秒()--&gt;傳回 i秒</source>
        <translation>Form: Second() --&gt; gives the second</translation>
    </message>
    <message>
        <source>滑鼠(把滑鼠的座標放入指定的兩個參數裡)</source>
        <translation>Mouse (put where the mouse clicks into two variables)</translation>
    </message>
    <message>
        <source>滑鼠函數可以將點中的滑鼠座標放入指定的變數裡</source>
        <translation>Mouse puts the place where the mouse clicks into the variables you name</translation>
    </message>
    <message>
        <source>取亂數(由電腦隨機取一個數)</source>
        <translation>Random (a number the computer picks by chance)</translation>
    </message>
    <message>
        <source>格式:取亂數(i數字)--&gt;傳回 0~i數字 間的任一整數。範例:取亂數(10)</source>
        <translation>Form: Random(number) --&gt; gives a whole number from 0 to the number. Example: Random(10)</translation>
    </message>
    <message>
        <source>取整數(把傳入的參數轉為整數)</source>
        <translation>Int (make a whole number)</translation>
    </message>
    <message>
        <source>格式:取整數(i數值)--&gt;傳回四捨五入過的整數。範例:取整數(23/45)</source>
        <translation>Form: Int(number) --&gt; gives the rounded whole number. Example: Int(23/45)</translation>
    </message>
    <message>
        <source>取餘數(傳回兩參數相除後的餘數)</source>
        <translation>Mod (what is left over after dividing)</translation>
    </message>
    <message>
        <source>格式:取餘數(i被除數,i除數)--&gt;傳回餘數。取餘數(14,3)--&gt;傳回2</source>
        <translation>Form: Mod(number, divided by) --&gt; gives what is left over. Example: Mod(14,3) gives 2</translation>
    </message>
    <message>
        <source>開根號(將參數開根號)</source>
        <translation>Sqrt (square root)</translation>
    </message>
    <message>
        <source>格式:開根號(i數值)--&gt;傳回根號值。範例:開根號(16)--&gt;傳回4</source>
        <translation>Form: Sqrt(number) --&gt; gives the square root. Example: Sqrt(16) gives 4</translation>
    </message>
    <message>
        <source>次方(將參數做任意次方的運算)</source>
        <translation>Power (a number to a power)</translation>
    </message>
    <message>
        <source>格式:次方(i數值,i次方數)--&gt;傳數值。範例:次方(2,3)--&gt;傳回8</source>
        <translation>Form: Power(number, power) --&gt; gives the result. Example: Power(2,3) gives 8</translation>
    </message>
    <message>
        <source>取對數(取 Log 值)</source>
        <translation>Log (logarithm)</translation>
    </message>
    <message>
        <source>格式:取對數(i底,i數值)--&gt;傳回 log 值。範例:取對數(2,8)--&gt;傳回3</source>
        <translation>Form: Log(base, number) --&gt; gives the logarithm. Example: Log(2,8) gives 3</translation>
    </message>
    <message>
        <source>正弦(取 Sin 值)</source>
        <translation>Sin (sine)</translation>
    </message>
    <message>
        <source>格式:正弦(i數值)--&gt;傳回 Sin 值。範例:正弦(1.2345)</source>
        <translation>Form: Sin(number) --&gt; gives the sine. Example: Sin(1.2345)</translation>
    </message>
    <message>
        <source>餘弦(取 Cos 值)</source>
        <translation>Cos (cosine)</translation>
    </message>
    <message>
        <source>格式:餘弦(i數值)--&gt;傳回 Cos 值。範例:餘弦(1.2345)</source>
        <translation>Form: Cos(number) --&gt; gives the cosine. Example: Cos(1.2345)</translation>
    </message>
    <message>
        <source>正割(取 Tan 值)</source>
        <translation>Tan (tangent)</translation>
    </message>
    <message>
        <source>格式:正割(i數值)--&gt;傳回 Tan 值。範例:正割(1.2345)</source>
        <translation>Form: Tan(number) --&gt; gives the tangent. Example: Tan(1.2345)</translation>
    </message>
    <message>
        <source>餘割(取 Cotan 值)</source>
        <translation>Cotan (cotangent)</translation>
    </message>
    <message>
        <source>格式:餘割(i數值)--&gt;傳回 Cotan 值。範例:餘割(1.2345)</source>
        <translation>Form: Cotan(number) --&gt; gives the cotangent. Example: Cotan(1.2345)</translation>
    </message>
    <message>
        <source>長度(傳回字串的字數)</source>
        <translation>Length (how long a text is)</translation>
    </message>
    <message>
        <source>格式:長度(s字串)--&gt;傳回字數。範例:長度(&quot;您好嗎?&quot;)--&gt;傳回4</source>
        <translation>Form: Length(text) --&gt; gives its length. Example: Length(&quot;Hello&quot;) gives 5</translation>
    </message>
    <message>
        <source>包含(傳回子字串的位置)</source>
        <translation>At (where one text is in another)</translation>
    </message>
    <message>
        <source>格式:包含(s子字串,s母字串)--&gt;傳回子字串在母字串的位置。範例:包含(&quot;王&quot;,&quot;你是王先生&quot;)--&gt;傳回5 ,一個中文字佔兩個位置</source>
        <translation>Form: At(small text, big text) --&gt; gives where the small text starts. Example: At(&quot;cat&quot;,&quot;a cat&quot;) gives 3; a Chinese character counts as two</translation>
    </message>
    <message>
        <source>左(從字串左邊取幾個字)</source>
        <translation>Left (the first characters of a text)</translation>
    </message>
    <message>
        <source>格式:左(s字串,i字數)--&gt;傳回所需的字串。範例:左(&quot;張先生&quot;,1)--&gt;傳回&quot;張&quot;</source>
        <translation>Form: Left(text, how many) --&gt; gives that many from the left. Example: Left(&quot;Tolvik&quot;,3) gives &quot;Tol&quot;</translation>
    </message>
    <message>
        <source>右(從字串右邊取幾個字)</source>
        <translation>Right (the last characters of a text)</translation>
    </message>
    <message>
        <source>格式:右(s字串,i字數)--&gt;傳回所需的字串。範例:右(&quot;張先生&quot;,2)--&gt;傳回&quot;先生&quot;</source>
        <translation>Form: Right(text, how many) --&gt; gives that many from the right. Example: Right(&quot;Tolvik&quot;,3) gives &quot;vik&quot;</translation>
    </message>
    <message>
        <source>取字串(從指定的位置取幾個字)</source>
        <translation>StrCopy (part of a text)</translation>
    </message>
    <message>
        <source>格式:取字串(s字串,i起始位置,i字數)--&gt;傳回所需的字串。範例:取字串(&quot;你要找張先生嗎?&quot;,4,3)--&gt;傳回&quot;張先生&quot;</source>
        <translation>Form: StrCopy(text, start, how many) --&gt; gives that part. Example: StrCopy(&quot;Hello there&quot;,7,5) gives &quot;there&quot;</translation>
    </message>
    <message>
        <source>一般指令</source>
        <translation>Everyday Statements</translation>
    </message>
    <message>
        <source>繪圖指令</source>
        <translation>Drawing Statements</translation>
    </message>
    <message>
        <source>程式控制指令</source>
        <translation>Loops and Choices</translation>
    </message>
    <message>
        <source>函數集</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>數學函數</source>
        <translation>Maths Functions</translation>
    </message>
    <message>
        <source>字串函數</source>
        <translation>Text Functions</translation>
    </message>
    <message>
        <source>顏色文字</source>
        <translation>Colour Names</translation>
    </message>
</context>
<context>
    <name>tolvik::editor::StepCommands</name>
    <message>
        <source>逐步執行(&amp;D)</source>
        <translation>Step b&amp;y Step</translation>
    </message>
    <message>
        <source>下一行(&amp;L)</source>
        <translation>Next &amp;Line</translation>
    </message>
    <message>
        <source>跳過副程式(&amp;O)</source>
        <translation>Step &amp;Over Subroutine</translation>
    </message>
    <message>
        <source>繼續執行(&amp;C)</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>慢動作執行(&amp;W)</source>
        <translation>Slo&amp;w Motion</translation>
    </message>
    <message>
        <source>執行到游標這一行(&amp;T)</source>
        <translation>Run &amp;to the Caret Line</translation>
    </message>
    <message>
        <source>暫停(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>停止執行(&amp;S)</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>設定或取消中斷點(&amp;B)</source>
        <translation>Set or Clear a &amp;Breakpoint</translation>
    </message>
</context>
<context>
    <name>tolvik::editor::StepPanel</name>
    <message>
        <source>逐步執行</source>
        <translation>Step by Step</translation>
    </message>
    <message>
        <source>程式在等你按一個鍵：請直接按鍵盤上的鍵。</source>
        <translation>The program is waiting for a key: press a key on the keyboard.</translation>
    </message>
    <message>
        <source>慢動作的速度:</source>
        <translation>Slow motion speed:</translation>
    </message>
    <message>
        <source>變數</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>執行中的副程式</source>
        <translation>Subroutines running</translation>
    </message>
    <message>
        <source> 行/秒</source>
        <translation> lines/s</translation>
    </message>
    <message>
        <source>名字</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>內容</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>按「逐步執行」(Shift+F9) 開始一行一行地執行。</source>
        <translation>Press “Step by Step” (Shift+F9) to run the program one line at a time.</translation>
    </message>
    <message>
        <source>程式執行完了。</source>
        <translation>The program has finished.</translation>
    </message>
    <message>
        <source>停在第 %1 行，這一行還沒有執行。</source>
        <translation>Stopped at line %1. This line has not run yet.</translation>
    </message>
    <message>
        <source>正在執行第 %1 行。</source>
        <translation>Running line %1.</translation>
    </message>
    <message>
        <source>程式正在執行。按 F4 可以讓它停住。</source>
        <translation>The program is running. Press F4 to pause it.</translation>
    </message>
    <message>
        <source>第 %1 行 %2 → 做完回到第 %3 行</source>
        <translation>Line %1 %2 → then back to line %3</translation>
    </message>
</context>
<context>
    <name>tolvik::runwindow::ChoiceDialog</name>
    <message>
        <source>請選擇</source>
        <translation>Please choose</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tolvik::runwindow::MousePickWindow</name>
    <message>
        <source>請在你想出現圖形的地方點一下</source>
        <translation>Click where you want the picture</translation>
    </message>
    <message>
        <source>請在你想出現文字的地方點一下</source>
        <translation>Click where you want the text</translation>
    </message>
    <message>
        <source>請按著滑鼠左鍵不放, 拉出你所要的範圍</source>
        <translation>Hold the left mouse button down and drag out the shape you want</translation>
    </message>
</context>
<context>
    <name>tolvik::runwindow::RunWindow</name>
    <message>
        <source>  請按F10 或用滑鼠按兩下(Double Click)關閉執行畫面  </source>
        <translation>  Press F10 or double-click to close this screen  </translation>
    </message>
    <message>
        <source>程式還在執行。要停下來，請按 Esc。</source>
        <translation>The program is still running. Press Esc to stop it.</translation>
    </message>
    <message>
        <source>程式還在執行。要停下來，請按 Ctrl+C。</source>
        <translation>The program is still running. Press Ctrl+C to stop it.</translation>
    </message>
</context>
</TS>
