#pragma once
// The five text files that tell the outside absence program the base's idents: pupils, teachers,
// hour slots, classes and groups, one line a record, fields joined by commas as that program reads
// them. A comma inside a name would shift every column after it: it becomes a blank, and the
// record is listed.
#include <string>
#include <vector>

namespace tvl {

struct FichierTexteARD {
    std::string Nom, Contenu;
};

struct ExportARD {
    std::vector<FichierTexteARD> Fichiers; // "EXP_ELEV.txt", "EXP_PROF.txt", "EXP_HEU.txt", "EXP_CLA.txt", "EXP_GRP.txt"
    std::vector<std::string> NomsCorriges;  // one line per value whose commas became blanks
};

ExportARD PreparerExportARD();

} // namespace tvl
