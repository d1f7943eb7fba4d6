#pragma once
// Le tableau imprimé de la page des statistiques Zentil : le tableau des moyennes courant (ses
// élèves, ou ses classes dans le comparatif, leurs moyennes générale, simulée et Zentil, leurs
// moyennes par service) coupé en pages de lignes et de colonnes, chaque page avec ses sept lignes
// d'en-tête et ses colonnes. Les textes sont ceux de la vue des moyennes ; rien n'est calculé ici.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"

namespace tvl {

constexpr uint32_t kColonnesImpZentil = 40;

enum : uint8_t { kZentilTitre = 0, kZentilPeriode = 1, kZentilTitresColonnes = 2, kZentilEleve = 3, kZentilMoyenne = 4, kZentilVide = 5 };

struct TLigneTableauZentil {
    uint32_t Numero;
    uint8_t Genre;
    ShortString<100> Libelle;
    ShortString<50> MoyenneGenerale, MoyenneSimulee, MoyenneZentil;
    uint32_t CouleurTexte, CouleurMoyenneGenerale, CouleurFond;
    std::array<ShortString<50>, kColonnesImpZentil> Cellules, Professeurs;
    std::array<uint8_t, kColonnesImpZentil> StylesCellules; // bit 0 gras, bit 1 italique
    std::array<uint32_t, kColonnesImpZentil> CouleursFondCellules, CouleursTexteCellules;
};
// Une ligne vide : genre 5, fonds blancs, textes noirs.
TLigneTableauZentil ZentilViderLigne();

// Les colonnes d'une page.
struct InfosColonnesZentil {
    int32_t Page = 0;
    int32_t LargeurMatiere = 1; // dixièmes de millimètre
    int32_t ColonnesQuiTiennent = 1;
    int32_t NombreFixes = 3;
    std::vector<int32_t> LargeursFixes;
    std::vector<uint32_t> Colonnes; // les colonnes de la vue que la page porte
};

// Le plan des pages d'un passage.
struct PlanZentil {
    int32_t Pages = 0;
    int32_t IndexMaxColonnes = 19;
    int32_t LignesParPage = 1;
    std::vector<uint32_t> ColonnesParPage;
    std::vector<InfosColonnesZentil> Infos;
};

// Ce que le rapport donne à la mise en page : sa largeur utile (millimètres), la largeur du chiffre
// « 9 » et la hauteur de ligne (dixièmes de millimètre).
struct MesuresZentil {
    double LargeurImprimable = 0;
    double LargeurChiffre = 1;
    double HauteurLigne = 0;
};

struct OptionsZentil {
    bool Alterner = true, Elargir = false, Comparatif = false, MoyenneGenerale = true, NomsProfesseurs = false, NoirEtBlanc = false;
    uint32_t CouleurAlternee = 0x00F0F0F0;
    std::string Periode;      // le texte de la période des résultats
    std::string Classe;       // le nom de la classe imprimée
    bool PageZentilOuverte = true;
    bool SousServices = false;
};

// ⌊tan(angle) × h × k⌋ : le débord des titres obliques.
int32_t ZentilDecalageOblique(double k, double angle, double h);
void ZentilCalculerInfosColonnes(const MesuresZentil& m, InfosColonnesZentil& infos, bool moyenneGenerale, bool& tient);
void ZentilElargirColonnes(const MesuresZentil& m, InfosColonnesZentil& infos, uint32_t n);
// Les blocs de lignes pour E élèves et R lignes par page.
uint32_t ZentilBlocsLignes(uint32_t eleves, uint32_t lignesParPage, bool comparatif);

// Les pages d'un tableau, sur le tableau des moyennes courant, ajoutées aux lignes et au plan.
void ZentilConstruireTableau(PlanZentil& plan, const InfosColonnesZentil& infos, const MesuresZentil& mesures, const OptionsZentil& o,
                             std::vector<TLigneTableauZentil>& lignes);

} // namespace tvl
