#pragma once
// La grille de la liste des élèves, vue par les essais : ses colonnes par leur nom, le centre d'une
// cellule pour y cliquer.
#include <QPoint>
#include <string>

#include "people/pupils/EcnEleve.h"

namespace tvl::test {

inline TVyxStringList* GrilleEleves() { return FicheListeEleves()->ListeEleves->Liste; }
// La position affichée de la colonne, comptée depuis 0.
inline int ColonneEleves(const std::string& nom) {
    return GrilleEleves()->LirePositionAfficheeColonne(GrilleEleves()->LireNumeroColonne(nom)) - 1;
}
inline QPoint CentreCelluleEleves(int col, int row) {
    vcl::TRect r;
    GrilleEleves()->RectangleCellule(col, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

} // namespace tvl::test
