#pragma once
// Le gestionnaire de colonnes d'une impression de liste : il lie le catalogue des colonnes des
// listes (où chaque genre de liste imprimée garde, par colonne, si elle peut être imprimée, si elle
// l'est, son ordre et sa largeur), le sélecteur de colonnes du panneau de réglages et la liste
// paramétrable. Chaque changement signalé par l'un des deux passe dans le catalogue, qui est la
// mémoire des choix de l'utilisateur, et les trois vues restent d'accord.
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/VclListe.h"
#include "print/engine/VclQrListeParametrable.h"

namespace tvl {

class TVyxSelection;
class TVyxSortedStringList;


// Les colonnes qui ne quittent jamais la liste imprimée (écrites en rouge dans le sélecteur).
bool EstColonneObligatoire(const std::string& nom);

class TGestionnaireColonnes : public IGestionnaireColonnes {
public:
    TGestionnaireColonnes(TVyxSelection* selection, TVyxSortedStringList* liste);
    ~TGestionnaireColonnes() override;

    TVyxSelection* Selection;
    TVyxSortedStringList* Liste;
    uint8_t GenreListe = 1;
    int32_t LargeurAbrege = 45;

    // Charge un genre de liste : dessinerTitre dessine les lignes de titre de la liste (routine de
    // l'impression), dessinerCellule et saisir enveloppent DessinerTitreColonne et
    // SaisirLargeurColonne de la liste paramétrable.
    void ChargerColonnes(uint8_t genreListe, TDessinColonne dessinerTitre, TDessinColonne dessinerCellule,
                         TEditionColonne saisir);

    void ActualiserInfosColonnes() override;
    void RemplirSelection() override;
    void TrierColonnes(int32_t valeur) override;
    void DescendreColonne(uint32_t colonne, uint32_t autre) override;
    void MonterColonne(uint32_t colonne, uint32_t autre) override;
    void AppliquerColonnes() override;
    bool EstColonneDeplacable(uint32_t colonne) override;

private:
    void AjouterSelection();
    void Renumeroter(uint32_t autre, uint32_t ordreAutre);
    void Deplacer(uint32_t colonne, uint32_t autre, bool monter);
};

} // namespace tvl
