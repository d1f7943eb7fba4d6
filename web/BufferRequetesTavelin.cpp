/*
 * Makes and destroys the program's one buffer: starting again while it exists changes nothing, and
 * ending sets the pointer back to null.
 */
#include "web/BufferRequetesTavelin.h"

#include "tables/web/ParametresServeurHTTP.h"

namespace tvl {

TBufferRequetesTavelin* BufferRequetesTavelin = nullptr;

TBufferRequetesTavelin::TBufferRequetesTavelin()
    : Journal(std::make_unique<THttpJournal>("Saisies", "log", "Saisies-")) {}

void InitialiserBufferRequetesTavelin() {
    if (BufferRequetesTavelin) return;
    BufferRequetesTavelin = new TBufferRequetesTavelin();
    // With no server parameters object the flag stays false, since the pointer is tested before it
    // is read.
    BufferRequetesTavelin->ConserverFichiersSaisie =
        ParametresServeurHTTP && ParametresServeurHTTP->ParametreServeurBooleen("ConserverFichierSaisie");
}

void FinaliserBufferRequetesTavelin() {
    delete BufferRequetesTavelin;
    BufferRequetesTavelin = nullptr;
}

} // namespace tvl
