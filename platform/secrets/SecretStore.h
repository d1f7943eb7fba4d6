#pragma once
// The passwords of the settings: in the system's secret store (the Secret Service, over the session
// bus) when one answers, else kept in memory for as long as the program runs. Never written to the
// settings file, never traced.
#include <optional>
#include <string>

namespace tvl::secrets {

// A secret is known by a name its caller makes unique (the settings file it belongs to and its
// place there), so that two settings folders never share one.

// From memory when it was given or read during this run, else from the store; none when neither
// holds it.
std::optional<std::string> Read(const std::string& name);
// Kept in memory, and in the store when one answers: false when only memory holds it.
bool Write(const std::string& name, const std::string& value);
// Out of memory and out of the store.
void Erase(const std::string& name);

// False once the store failed to answer during this run: from then on memory alone serves, so that
// no sending waits on a store that is not there.
bool StoreAnswers();
// Memory forgets every secret; the store keeps its own.
void ForgetMemory();

} // namespace tvl::secrets
