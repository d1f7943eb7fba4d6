/*
 * Reads, writes and keeps resource modules in one process-wide state. A file becomes a module by
 * being identified, read whole, parsed and entered in a table under a new handle; later loads of
 * the same file only raise its count. Lookups go by handle and upper-cased name, either in that
 * table or in the executable's registered resources. The state has no lock of its own, so callers
 * on several threads must serialise their calls.
 */
#include "platform/windows/ResourceModules.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <map>
#include <sys/stat.h>

#include "platform/windows/BaseObjetsPourPlateforme.h"
#include "platform/windows/CodePages.h"

namespace tvl::win {

namespace {

constexpr char kMagic[8] = {'T', 'V', 'L', 'R', 'E', 'S', '1', '\x1A'};
constexpr ModuleHandle kFirstDataHandle = 0x10000000;

// Changes ASCII letters only, whatever the locale, so stored names and looked-up names fold the
// same way.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

void Put16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Bounds-checked reading of the image.
struct Reader {
    // Holds a reference, so the image must outlive the reader. pos never passes s.size(), which
    // keeps the subtraction in both methods from wrapping around.
    const std::string& s;
    size_t pos = 0;
    bool Get(size_t n, uint32_t& v) {
        if (s.size() - pos < n) return false;
        v = 0;
        // The lowest byte comes first: the bytes 34 12 read with n = 2 give 0x1234.
        for (size_t i = 0; i < n; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(s[pos + i])) << (8 * i);
        pos += n;
        return true;
    }
    bool Bytes(size_t n, std::string& out) {
        if (s.size() - pos < n) return false;
        out.assign(s, pos, n);
        pos += n;
        return true;
    }
};

// What identifies one version of a file: a file replaced under the same name is another module.
struct FileIdentity {
    std::string path;
    uint64_t inode = 0, size = 0;
    int64_t mtimeNs = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Follows links to the canonical path, so two spellings of one file give the same identity. A
// missing file has no canonical path and is refused.
bool Identify(const std::string& path, FileIdentity& id) {
    const QString canonical = QFileInfo(ToQString(path)).canonicalFilePath();
    if (canonical.isEmpty()) return false;
    struct stat st {};
    if (::stat(QFile::encodeName(canonical).constData(), &st) != 0) return false;
    id.path = FromQString(canonical);
    id.inode = static_cast<uint64_t>(st.st_ino);
    id.size = static_cast<uint64_t>(st.st_size);
    id.mtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

struct LoadedModule {
    FileIdentity id;
    std::string file;  // the name it was loaded under
    int references = 0;
    std::map<std::string, std::string> resources;  // by upper-case name
};

// next only grows, so the handle of a freed module is not given to a later one. mainResourceAsked
// records that the load hook has had its one chance for the executable.
struct State {
    std::map<ModuleHandle, LoadedModule> modules;
    ModuleHandle next = kFirstDataHandle;
    std::map<std::string, std::string> executableResources;
    std::map<ModuleHandle, ModuleHandle> resourceModules;
    bool mainResourceAsked = false;
};

State& St() {
    // Built on first use, so units that register resources during static initialisation find it
    // ready whatever order they run in.
    static State s;
    return s;
}

bool ReadWhole(const std::string& path, std::string& out) {
    QFile f(ToQString(path));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    out.assign(b.constData(), static_cast<size_t>(b.size()));
    return true;
}

} // namespace

BaseObjetsPourPlateforme BaseObjetsPlateforme;

// One resource "A" with data "xy" takes 8 + 4 + 2 + 1 + 4 + 2 = 21 bytes. Even an empty list gives
// 12 bytes, so an empty result can only mean refusal.
std::string BuildModuleImage(const ResourceList& resources) {
    std::string out(kMagic, sizeof kMagic);
    Put32(out, static_cast<uint32_t>(resources.size()));
    for (const auto& [name, data] : resources) {
        if (name.empty() || name.size() > 0xFFFF || data.size() > 0xFFFFFFFFu) return {};
        Put16(out, static_cast<uint32_t>(name.size()));
        out += name;
        Put32(out, static_cast<uint32_t>(data.size()));
        out += data;
    }
    return out;
}

// On failure the list may already hold the resources read before the damage, so use it only when
// the answer is true.
bool ParseModuleImage(const std::string& image, ResourceList& resources) {
    resources.clear();
    if (image.size() < sizeof kMagic || image.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0) return false;
    Reader r{image, sizeof kMagic};
    uint32_t count = 0;
    if (!r.Get(4, count)) return false;
    // Each resource takes at least 7 bytes: a count beyond what is left is a damaged file.
    if (count > (image.size() - r.pos) / 7) return false;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t nameLength = 0, dataLength = 0;
        std::string name, data;
        // An empty name is refused here as it is when building, so both directions accept the same
        // names.
        if (!r.Get(2, nameLength) || nameLength == 0 || !r.Bytes(nameLength, name)) return false;
        if (!r.Get(4, dataLength) || !r.Bytes(dataLength, data)) return false;
        resources.emplace_back(std::move(name), std::move(data));
    }
    // Bytes left over after the last resource make the whole image invalid.
    return r.pos == image.size();
}

bool WriteModuleFile(const std::string& path, const ResourceList& resources) {
    const std::string image = BuildModuleImage(resources);
    if (image.empty()) return false;
    QSaveFile f(ToQString(path));
    if (!f.open(QIODevice::WriteOnly)) return false;
    // Leaving before commit() drops the temporary file and keeps the one already at the path.
    if (f.write(image.data(), static_cast<qint64>(image.size())) != static_cast<qint64>(image.size())) return false;
    return f.commit();
}

bool IsModuleFile(const std::string& path) {
    std::string image;
    ResourceList r;
    return ReadWhole(path, image) && ParseModuleImage(image, r);
}

// Each successful call adds one reference, to be given back through FreeDataModule.
ModuleHandle LoadDataModule(const std::string& path) {
    State& s = St();
    FileIdentity id;
    if (path.empty() || !Identify(path, id)) return 0;
    // The identity includes inode, size and time, so a file rewritten since its first load misses
    // here and gets its own handle while the old module stays loaded.
    for (auto& [h, m] : s.modules)
        if (m.id == id) {
            ++m.references;
            return h;
        }
    std::string image;
    ResourceList list;
    if (!ReadWhole(id.path, image) || !ParseModuleImage(image, list)) return 0;
    LoadedModule m;
    m.id = id;
    m.file = path;
    m.references = 1;
    // emplace keeps the first entry: of "Logo" and "LOGO" in one file, only the earlier can be
    // found.
    for (auto& [name, data] : list) m.resources.emplace(Upper(name), std::move(data));
    const ModuleHandle h = s.next++;
    s.modules.emplace(h, std::move(m));
    return h;
}

// After two loads of one file, the first call lowers the count to 1 and the second erases the
// module with its resources.
bool FreeDataModule(ModuleHandle module) {
    State& s = St();
    auto it = s.modules.find(module);
    if (it == s.modules.end()) return false;
    if (--it->second.references <= 0) s.modules.erase(it);
    return true;
}

std::string ModuleFileName(ModuleHandle module) {
    if (module == kMainInstance) {
        const QFileInfo exe(QStringLiteral("/proc/self/exe"));
        return FromQString(exe.symLinkTarget());
    }
    auto it = St().modules.find(module);
    return it == St().modules.end() ? std::string() : it->second.file;
}

int ModuleReferenceCount(ModuleHandle module) {
    auto it = St().modules.find(module);
    return it == St().modules.end() ? 0 : it->second.references;
}

// Registering a name again, in whatever letter case, replaces the earlier data.
void RegisterExecutableResource(const std::string& name, std::string data) {
    St().executableResources[Upper(name)] = std::move(data);
}

void UnregisterExecutableResource(const std::string& name) { St().executableResources.erase(Upper(name)); }

bool FindRawResource(ModuleHandle module, const std::string& name, std::string& data) {
    State& s = St();
    const std::map<std::string, std::string>* table = nullptr;
    if (module == kMainInstance) {
        table = &s.executableResources;
    } else {
        auto it = s.modules.find(module);
        if (it == s.modules.end()) return false;
        table = &it->second.resources;
    }
    auto r = table->find(Upper(name));
    if (r == table->end()) return false;
    // The data is copied out, so it stays valid after the module is freed.
    data = r->second;
    return true;
}

std::vector<ModuleHandle> LoadedModules() { return {kMainInstance}; }

ModuleHandle CurrentResourceModule(ModuleHandle module) {
    auto it = St().resourceModules.find(module);
    return it == St().resourceModules.end() ? 0 : it->second;
}

void SetResourceModule(ModuleHandle module, ModuleHandle resourceModule) {
    St().resourceModules[module] = resourceModule;
}

ModuleHandle FindResourceHInstance(ModuleHandle module) {
    State& s = St();
    if (module == kMainInstance && !s.mainResourceAsked) {
        // Set before the hook runs, so a request for the executable's resources made from inside
        // it does not call it again. An answer of 0 is not retried until ResetResourceModules.
        s.mainResourceAsked = true;
        if (BaseObjetsPlateforme.LoadResourceModule) {
            const ModuleHandle r = BaseObjetsPlateforme.LoadResourceModule(ModuleFileName(kMainInstance));
            // A module that the hook set itself through SetResourceModule is kept over the one it
            // returns.
            if (r != 0 && CurrentResourceModule(module) == 0) SetResourceModule(module, r);
        }
    }
    const ModuleHandle r = CurrentResourceModule(module);
    return r != 0 ? r : module;
}

// Drops modules whatever their reference counts, so handles still held become unknown. The
// executable's registered resources stay, and the next request asks the hook again.
void ResetResourceModules() {
    State& s = St();
    s.resourceModules.clear();
    s.modules.clear();
    s.mainResourceAsked = false;
}

} // namespace tvl::win
