#include "tables/CrochetsTables.h"

namespace tvl {

UtilisateursPourTables UtilisateursTables;
ImportPourTables ImportTables;
FichierBasePourTables FichierBaseTables;

bool TEstSuperviseurConnecte::operator()(std::optional<bool>& retenu) const {
    if (!retenu) retenu = (*this)();
    return *retenu;
}

uint32_t NumeroDepuisIdentLu(const TableVoisine& table, uint32_t ident) {
    if (ident == 0) return 0;
    if (ImportTables.CorrespondanceIdentExiste() && !ImportTables.TraduireIdentImporte(table.Tag, ident)) return 0;
    return table.NumeroParIdent ? table.NumeroParIdent(ident) : 0;
}

uint32_t IdentPourDisque(const TableVoisine& table, uint32_t numero) {
    return numero != 0 && table.IdentDe ? table.IdentDe(numero) : 0;
}

void ReinitialiserCrochetsTables() {
    ReinitialiserEtatBase();
    FichierBaseReseau = {};
    UtilisateursTables = {};
    ImportTables = {};
    FichierBaseTables = {};
    FenetresDonnees.Attente = {};
}

} // namespace tvl
