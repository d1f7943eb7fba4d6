#include "web/ModulesPublication.h"

#include "web/BufferRequetesTavelin.h"

namespace tvl {

namespace {
void InitialiserPublicationWeb() {}
void FinaliserPublicationWeb() {}

constexpr Module kModulesPublication[] = {
    {"PublicationWeb", InitialiserPublicationWeb, FinaliserPublicationWeb},
    {"BufferRequetesTavelin", InitialiserBufferRequetesTavelin, FinaliserBufferRequetesTavelin},
};
} // namespace

ListeModules ModulesPublication() { return kModulesPublication; }

} // namespace tvl
