#pragma once
// The per-user data folder and the names of the files in it.
#include <string>
#include <vector>

class DataFolder {
public:
    // dir with or without a trailing "/"; DataDir() always ends with one.
    explicit DataFolder(const std::string& dir);

    // $ZORVANE_DATA_DIR when set, else $XDG_DATA_HOME (default ~/.local/share) + "/Brimlow/Zorvane".
    static std::string DefaultDir();

    const std::string& DataDir() const { return FDataDir; }
    std::string ConfigFileName() const { return FDataDir + "config.ini"; }
    std::string Category1FileName() const { return FDataDir + "category_1.dat"; }
    std::string Category2FileName() const { return FDataDir + "category_2.dat"; }
    std::string NameTitleFileName() const { return FDataDir + "nametitle.dat"; }
    std::string SenderFileName() const { return FDataDir + "sender.dat"; }
    std::string MailFileName() const { return FDataDir + "mail.dat"; }
    std::string ZipFileName() const { return FDataDir + "zip/zip.dat"; }
    std::string ZipVersionFileName() const { return FDataDir + "zip/version.txt"; }
    std::string ProxyFileName() const { return FDataDir + "pro.dat"; }
    std::string PaperFileName() const { return FDataDir + "paper.cfg"; }
    // The item file of user-defined list layout 1–5.
    std::string CustomItemFileName(int number) const {
        return FDataDir + "CustomCfg/custom" + std::to_string(number) + ".dat";
    }

    // Creates the folder and any missing parent. A failure is not reported here: the file
    // operations that follow fail on their own terms.
    void Create() const;

    // Copies every file of the installation folder (sub-folders included) that the data folder
    // does not have yet. Existing files are never touched. Returns the relative names copied.
    std::vector<std::string> SeedFrom(const std::string& installDir) const;

    // What every program start does: the default folder, created and seeded from the installation,
    // and cleared of the temporary files of writers killed more than a day ago.
    static DataFolder Prepare();

private:
    std::string FDataDir;
};
