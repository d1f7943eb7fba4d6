#pragma once
// The settings store in place of the registry: an INI file (Tavelin.ini in SettingsFolder()), whose
// root group is the maker's key. Key paths take "\" or "/" between levels; texts are 1252 and kept
// as UTF-8 in the file.
#include <QSettings>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tvl::win {

constexpr const char* kMakerKey = "Tavelin";

class SettingsStore {
public:
    SettingsStore();                                  // the program's settings file
    explicit SettingsStore(const std::string& iniPath); // another file (1252 path)
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Makes `key` (below the maker's key) the current key. A key that holds nothing yet exists in
    // the file only once a value is written below it; without `create`, such a key is refused.
    bool OpenKey(std::string_view key, bool create);
    void CloseKey(); // back to the maker's key
    std::string CurrentKey() const;

    bool KeyExists(std::string_view key) const; // relative to the maker's key
    bool DeleteKey(std::string_view key);        // the key and everything below it
    std::vector<std::string> KeyNames() const;   // sub-keys of the current key
    std::vector<std::string> ValueNames() const; // values of the current key

    bool ValueExists(std::string_view name) const;
    bool DeleteValue(std::string_view name);

    std::string ReadString(std::string_view name, std::string_view fallback = {}) const;
    void WriteString(std::string_view name, std::string_view value);
    int32_t ReadInteger(std::string_view name, int32_t fallback = 0) const;
    void WriteInteger(std::string_view name, int32_t value);
    bool ReadBool(std::string_view name, bool fallback = false) const;
    void WriteBool(std::string_view name, bool value);
    double ReadFloat(std::string_view name, double fallback = 0) const;
    void WriteFloat(std::string_view name, double value);
    std::string ReadBinary(std::string_view name) const;
    void WriteBinary(std::string_view name, std::string_view bytes);

    // Writes pending changes to the file; false when it cannot be written.
    bool Flush();
    // False when the file exists but could not be read (it is then treated as empty).
    bool Readable() const;
    std::string Path() const;

private:
    QString Chemin(std::string_view name) const;
    std::unique_ptr<QSettings> ini_;
    QString cle_; // current key, "/"-separated, without the maker's key
};

} // namespace tvl::win
