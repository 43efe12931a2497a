// The Insert menu: a colour's number, and a file's name between quotes, without
// or with its folder, each in place of the selection. The snippets that end with
// a colour or a file name finish with these commands. A cancelled dialog inserts
// nothing.
#pragma once

namespace tolvik::editor {

struct Workspace;

class InsertCommands {
public:
    explicit InsertCommands(Workspace& workspace);

    // The chosen colour as the language writes it as a number.
    void insertColourNumber();
    // The chosen file's name; the file dialog opens in the working folder.
    void insertFileName();
    // The chosen file's full path.
    void insertFilePath();

private:
    void insertFile(bool withFolder);

    Workspace& workspace_;
};

}  // namespace tolvik::editor
