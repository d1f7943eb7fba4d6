#include "tables/CrochetsTables.h"

namespace tvl {

uint32_t NumeroDepuisIdentLu(const TableVoisine& table, uint32_t ident) {
    if (ident == 0) return 0;
    if (FichierBaseDonnees.CorrespondanceIdentExiste() && !FichierBaseDonnees.TraduireIdentImporte(table.Tag, ident)) return 0;
    return table.NumeroParIdent ? table.NumeroParIdent(ident) : 0;
}

uint32_t IdentPourDisque(const TableVoisine& table, uint32_t numero) {
    return numero != 0 && table.IdentDe ? table.IdentDe(numero) : 0;
}

void ReinitialiserCrochetsTables() {
    ReinitialiserEtatBase();
    // only the slots that the tables call; the header's calendar and grid (FichierBaseTables) are put
    // back by their units
    const FichierBasePourDonnees fichier;
    FichierBaseDonnees.MarquerBaseModifiee = fichier.MarquerBaseModifiee;
    FichierBaseDonnees.LecteurEnTete = fichier.LecteurEnTete;
    FichierBaseDonnees.EcrivainEnTete = fichier.EcrivainEnTete;
    FichierBaseDonnees.NumeroIdentificationBaseCourante = fichier.NumeroIdentificationBaseCourante;
    FichierBaseDonnees.EstTableNonSelectionnee = fichier.EstTableNonSelectionnee;
    FichierBaseDonnees.EstTableSelectionnee = fichier.EstTableSelectionnee;
    FichierBaseDonnees.AjouterCorrespondanceIdent = fichier.AjouterCorrespondanceIdent;
    FichierBaseDonnees.CorrespondanceIdentExiste = fichier.CorrespondanceIdentExiste;
    FichierBaseDonnees.TraduireIdentImporte = fichier.TraduireIdentImporte;
    FichierBaseDonnees.IdentReferenceFichier = fichier.IdentReferenceFichier;
    CoquilleDonnees.EstSuperviseurConnecte = CoquillePourDonnees{}.EstSuperviseurConnecte;
    ControlesDonnees.Attente = {};
}

} // namespace tvl
