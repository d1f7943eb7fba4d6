#pragma once
// What the notebook entries ask of their attached documents, kept apart from the documents' unit
// (tables/emploidutemps/TvlDocumentsJoints.h), which reads the entries: the entries call it directly
// without the two units including each other.
#include <cstdint>

namespace tvl {

using RappelDocumentJoint = bool (*)(void* donnees);
// Every link of the entry, with or without work, the documents table on the link's document for
// each call and its cursor restored after, until the routine answers True.
bool CahierDeTexteParcourirDocuments(uint32_t entree, RappelDocumentJoint rappel, void* donnees);

} // namespace tvl
