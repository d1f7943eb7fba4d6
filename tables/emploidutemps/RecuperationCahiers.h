#pragma once
// The recovery of the notebook of another copy of the base (a backup read into a spare base slot):
// each entry the copy holds and this base lost is made again here, with its content and its work, on
// the course, category and other references found by their idents, which both copies share.
#include <cstdint>
#include <string>

namespace tvl {

// The notebook entries held by the base of that slot.
uint32_t CahiersDeTexteNombreDans(int base);
// Every entry of the source slot whose ident this base lacks, whose course it has and whose course
// and weeks hold no entry here, created here under a new ident with its title, category, content,
// publication and work, and the documents of the entry and of each work linked again: the teacher's
// document of that label when this base has one, else a new one, whose file, when the copy's
// documents (under the folder given: extracted from its archive or its own document folder, "" when
// none, one sub-folder per teacher ident) hold it, is stored in this base's document folder. The number of entries made.
uint32_t CahiersDeTexteCopierDepuis(int source, const std::string& dossierDocuments);

} // namespace tvl
