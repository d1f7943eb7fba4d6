#pragma once
// Resource modules: files that carry named raw-data resources and no code, loaded "as data files",
// and the run time's view of the process's modules (the executable, with the resources built into
// it, and the resource module in which each module's resources are looked up).
//
// A module file is a small container: the 8 bytes "TVLRES1\x1A", a 32-bit resource count, then
// for each resource a 16-bit name length, the name (ASCII, case-insensitive), a 32-bit data
// length and the data; little-endian, nothing after the last resource.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tvl::win {

using ModuleHandle = uint32_t;

// The executable's own instance handle.
constexpr ModuleHandle kMainInstance = 0x00400000;

using ResourceList = std::vector<std::pair<std::string, std::string>>;

// The bytes of a module file holding the resources; empty for a name that cannot be stored.
std::string BuildModuleImage(const ResourceList& resources);
// The resources of a module image; false when the bytes are not a complete, well-formed module.
bool ParseModuleImage(const std::string& image, ResourceList& resources);
// Written beside and renamed into place: the path holds the old file or the new one, never a part.
bool WriteModuleFile(const std::string& path, const ResourceList& resources);
bool IsModuleFile(const std::string& path);

// Loads a module file as data: its handle, or 0 when the file is missing or not a module. Loading
// the same file again returns the same handle and counts one more reference.
ModuleHandle LoadDataModule(const std::string& path);
// Drops one reference; the module goes away with its last one. False for an unknown handle.
bool FreeDataModule(ModuleHandle module);
// The file a module was loaded from (the executable's path for the main instance).
std::string ModuleFileName(ModuleHandle module);
int ModuleReferenceCount(ModuleHandle module);

// A resource of the executable itself (set at module initialisation by the units that carry one).
void RegisterExecutableResource(const std::string& name, std::string data);
void UnregisterExecutableResource(const std::string& name);

// The raw-data resource of that name in the module itself (never in its resource module).
bool FindRawResource(ModuleHandle module, const std::string& name, std::string& data);

// The run time's list of loaded modules, the most recently loaded first: here, the executable.
std::vector<ModuleHandle> LoadedModules();

// The resource module of a module: 0 until one is set. The first request for the executable's
// resource module goes through BaseObjetsPlateforme.LoadResourceModule (given the executable's file
// name; platform/windows/BaseObjetsPourPlateforme.h); when it answers 0, the module itself serves.
ModuleHandle CurrentResourceModule(ModuleHandle module);
void SetResourceModule(ModuleHandle module, ModuleHandle resourceModule);
ModuleHandle FindResourceHInstance(ModuleHandle module);

// Forgets the resource modules and frees every loaded data module (program end, tests).
void ResetResourceModules();

} // namespace tvl::win
