#pragma once
// In-place entries placed exactly over a list cell: single-line, password and multi-line (grown over the
// cells below). They do not end an entry in progress first.
#include <string>

#include "controls/VclSaisie.h"

namespace tvl {

// What the cell entries need of a list; the list controls implement it.
class IListeCellules {
public:
    virtual ~IListeCellules() = default;
    virtual QWidget* Controle() = 0;
    virtual vcl::TFont PoliceCanevas() = 0;
    virtual int LireHauteurLigne(int ligne) = 0;
    virtual vcl::TRect CalculerRectangleCellule(int colonne, int ligne) = 0;
    // The stored width of the declared column shown at display position colonne + 1.
    virtual int LargeurColonneAffichee(int colonne) = 0;
    virtual int NombreLignesFixes() = 0;
    virtual int PremiereLigneVisible() = 0;
    virtual void EcrirePremiereLigneVisible(int ligne) = 0;
};

bool SaisirDansCelluleListe(IListeCellules& liste, TTypeDonnee type, int colonne, int ligne, int longueurMax,
                            bool selectionTout, bool obligatoire, TTestToucheValidation test,
                            TypeToucheDeValidation& touche, std::string& texte);
bool SaisirMotDePasseDansCelluleListe(IListeCellules& liste, TTypeDonnee type, int colonne, int ligne, int longueurMax,
                                      bool obligatoire, TTestToucheValidation test, TypeToucheDeValidation& touche,
                                      std::string& texte);
bool SaisirTexteDansCelluleListe(IListeCellules& liste, int colonne, int ligne, int longueurMax, bool obligatoire,
                                 bool validerEnSortant, bool hauteurCellule, TTestToucheValidation test,
                                 TypeToucheDeValidation& touche, std::string& texte);

} // namespace tvl
