/*
 * Keeps registry-like keys and values in an INI file through QSettings. The current key is just a
 * path held in memory: OpenKey sets it, and the value methods put it, below the maker's group, in
 * front of the name they are given. KeyExists and DeleteKey ignore it and start from the maker's
 * group. Writes stay pending in QSettings until a sync, which Flush requests and reports on.
 */
#include "platform/windows/SettingsStore.h"

#include <QStringList>

#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"

namespace tvl::win {

namespace {

// "a\b/c\" -> "a/b/c".
QString Normaliser(std::string_view cle) {
    QString q = ToQString(cle);
    q.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Dropping empty parts removes leading, doubled and trailing separators, so one key has one
    // spelling.
    return q.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// An empty key gives "Tavelin" and "a/b" gives "Tavelin/a/b".
QString Groupe(const QString& cle) {
    QString g = QLatin1String(kMakerKey);
    if (!cle.isEmpty()) g += QLatin1Char('/') + cle;
    return g;
}

std::vector<std::string> Noms(const QStringList& l) {
    std::vector<std::string> r;
    r.reserve(static_cast<std::size_t>(l.size()));
    for (const QString& s : l) r.push_back(FromQString(s));
    return r;
}

} // namespace

SettingsStore::SettingsStore()
    : SettingsStore(SettingsFolder() + "/" + kMakerKey + ".ini") {}

SettingsStore::SettingsStore(const std::string& iniPath)
    : ini_(std::make_unique<QSettings>(ToQString(iniPath), QSettings::IniFormat)) {}

// The outcome is not reported here; a caller that must know whether the file was written calls
// Flush first.
SettingsStore::~SettingsStore() { ini_->sync(); }

// With "a/b" current, the value "Port" is stored at "Tavelin/a/b/Port".
QString SettingsStore::Chemin(std::string_view name) const {
    return Groupe(cle_) + QLatin1Char('/') + ToQString(name);
}

// A refusal leaves the previous key current. Opening with create writes nothing to the file by
// itself.
bool SettingsStore::OpenKey(std::string_view key, bool create) {
    const QString cle = Normaliser(key);
    if (!create && !cle.isEmpty() && !KeyExists(key)) return false;
    cle_ = cle;
    return true;
}

void SettingsStore::CloseKey() { cle_.clear(); }

std::string SettingsStore::CurrentKey() const { return FromQString(cle_); }

bool SettingsStore::KeyExists(std::string_view key) const {
    // beginGroup prefixes every later access, so each one needs its endGroup before returning;
    // otherwise the full paths built by Chemin would land below this group.
    ini_->beginGroup(Groupe(Normaliser(key)));
    const bool existe = !ini_->childKeys().isEmpty() || !ini_->childGroups().isEmpty();
    ini_->endGroup();
    return existe;
}

bool SettingsStore::DeleteKey(std::string_view key) {
    const QString cle = Normaliser(key);
    // The empty key stands for the maker's group, so refusing it keeps one call from erasing all
    // the settings.
    if (cle.isEmpty() || !KeyExists(key)) return false;
    ini_->remove(Groupe(cle));
    return true;
}

std::vector<std::string> SettingsStore::KeyNames() const {
    ini_->beginGroup(Groupe(cle_));
    auto r = Noms(ini_->childGroups());
    ini_->endGroup();
    return r;
}

std::vector<std::string> SettingsStore::ValueNames() const {
    ini_->beginGroup(Groupe(cle_));
    auto r = Noms(ini_->childKeys());
    ini_->endGroup();
    return r;
}

bool SettingsStore::ValueExists(std::string_view name) const { return ini_->contains(Chemin(name)); }

bool SettingsStore::DeleteValue(std::string_view name) {
    if (!ValueExists(name)) return false;
    ini_->remove(Chemin(name));
    return true;
}

std::string SettingsStore::ReadString(std::string_view name, std::string_view fallback) const {
    // An existing empty text is returned as empty; the fallback serves only when the value is
    // absent.
    const QVariant v = ini_->value(Chemin(name));
    return v.isValid() ? FromQString(v.toString()) : std::string(fallback);
}

void SettingsStore::WriteString(std::string_view name, std::string_view value) {
    ini_->setValue(Chemin(name), ToQString(value));
}

int32_t SettingsStore::ReadInteger(std::string_view name, int32_t fallback) const {
    bool ok = false;
    const int v = ini_->value(Chemin(name)).toInt(&ok);
    // The fallback covers both a missing value and one that does not convert, such as "abc".
    return ok ? v : fallback;
}

void SettingsStore::WriteInteger(std::string_view name, int32_t value) { ini_->setValue(Chemin(name), value); }

bool SettingsStore::ReadBool(std::string_view name, bool fallback) const {
    const QVariant v = ini_->value(Chemin(name));
    // Values read back from an INI file are texts: "false", "0" and the empty text give false,
    // others true.
    return v.isValid() ? v.toBool() : fallback;
}

void SettingsStore::WriteBool(std::string_view name, bool value) { ini_->setValue(Chemin(name), value); }

double SettingsStore::ReadFloat(std::string_view name, double fallback) const {
    bool ok = false;
    const double v = ini_->value(Chemin(name)).toDouble(&ok);
    return ok ? v : fallback;
}

void SettingsStore::WriteFloat(std::string_view name, double value) { ini_->setValue(Chemin(name), value); }

// A missing value and an empty one both give an empty string.
std::string SettingsStore::ReadBinary(std::string_view name) const {
    const QByteArray b = ini_->value(Chemin(name)).toByteArray();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

void SettingsStore::WriteBinary(std::string_view name, std::string_view bytes) {
    ini_->setValue(Chemin(name), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

bool SettingsStore::Readable() const { return ini_->status() == QSettings::NoError; }

std::string SettingsStore::Path() const { return FromQString(ini_->fileName()); }

bool SettingsStore::Flush() {
    ini_->sync();
    return ini_->status() == QSettings::NoError;
}

} // namespace tvl::win
