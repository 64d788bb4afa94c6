// Where the game finds its data and keeps the player's records. A build runs with data/ beside the
// program and keeps its records there too; an installed game reads the data of its install and keeps
// the records in the user's data folder; a program found in neither place works in the working
// folder. The record files keep their names and formats wherever they are.
#pragma once

#include <functional>
#include <string>

namespace zx {

struct GameFolders {
    std::string data;     // the folder that holds data/; "" for the working folder
    std::string records;  // the folder of the record files and screenshots; "" for the working folder
};

// The decision alone: from the program's own folder, a test of which folders exist, and the
// XDG_DATA_HOME and HOME variables (either may be null).
GameFolders findGameFolders(const std::string& programFolder, const std::function<bool(const std::string&)>& isFolder,
                            const char* xdgDataHome, const char* home);

// The folder record files are kept in; "" is the working folder.
inline std::string recordFolder;

// A record file's path in the record folder.
std::string recordPath(const char* name);

// The folders of this program, both absolute: the working folder stands in for either that
// findGameFolders leaves empty.
GameFolders locateGameFolders();
// Start-up of the real program: makes the record folder when it is missing, enters the data's
// folder, and keeps records and screenshots in the record folder.
void settleInto(const GameFolders& folders);

}  // namespace zx
