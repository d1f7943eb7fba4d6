#pragma once
// The printed lines of the guidance sheet printout: for each pupil the complete sheet (both steps'
// requests and answers, the council's opinion and decision, the appeal, the definitive decision, the
// effective orientation and a signatory) or the families' blank request forms of either step; and
// the list of the orientations offered after a level with their specialities, options and receiving
// establishments, followed by those establishments. Each pupil, and each interleaved list, starts on
// a new page of `LignesParPage` rows. Built in memory from values; the form pours them into its
// document.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tables/ShortString.h"

namespace tvl {

struct EleveImpOrientation;

// The row kinds; every column routine draws only the kinds it knows.
enum class GenreLigneImpOrientation : uint8_t {
    Vide,
    TitreImpression,
    TitreDemande,
    GeneraliteEleve,
    TitreRecapitulatif,
    TitreAppel,
    DemandeEtAvisFamille,
    Recap,
    Demande,
    LigneDemande,
    Signature,
    LigneVideCadre,
    LigneVideFinTableau,
    TitreColonne,
    ListeOrientation,
    TitreListeEtablissement,
    TitreColonneEtablissement,
    ListeEtablissement,
};

struct LigneImpSaisieOrientation {
    uint32_t Numero;
    GenreLigneImpOrientation Genre;
    // An entry's row without a wish number (kinds 3 to 6), or the appeal's crossed box.
    uint8_t Marque;
    std::array<ShortString<250>, 10> Cellules; // cell k at index k - 1
    // In the list of orientations: how many rows above this one its cells cover.
    uint32_t EtendueOrientation, EtendueSpecialite, EtendueOption;

    std::string Cellule(int k) const { return Cellules[size_t(k - 1)].Texte(); }
};

struct OptionsImpSaisieOrientation {
    uint8_t Mode = 0; // 0 complete sheet, 1 request forms, 2 list of orientations
    bool PremiereDemande = true;
    bool DeuxiemeDemande = false;
    bool ListeIntercalee = false;
    bool Signataire = true;
    std::string TexteSignataire;
};

class ConstructeurImpSaisieOrientation {
public:
    ConstructeurImpSaisieOrientation(const OptionsImpSaisieOrientation& options, uint32_t lignesParPage);
    // One pupil as the mode says, then blank rows up to the next page.
    void AjouterEleve(const EleveImpOrientation& eleve);
    // The list of orientations of the level, then the list of their establishments.
    void AjouterListeOrientations(uint32_t niveau);
    const std::vector<LigneImpSaisieOrientation>& Lignes() const { return lignes_; }

private:
    LigneImpSaisieOrientation& Ligne(GenreLigneImpOrientation genre);
    void Vide() { Ligne(GenreLigneImpOrientation::Vide); }
    void CompleterPage();
    void Entete(const EleveImpOrientation& e, int demande);
    void Bloc(const EleveImpOrientation& e, uint8_t genreVoeux, uint8_t genreReponse, const std::string& titre,
              const char* cleReponse);
    void Voeu(const EleveImpOrientation& e, uint32_t voeu, uint8_t genre);
    void DemandesVierges();
    void FicheComplete(const EleveImpOrientation& e);
    void Demandes(const EleveImpOrientation& e, int etape);
    // The list's own fits-or-new-page tests: true when they started a new page.
    void TitreListe();
    bool TenirListe(uint32_t n);
    void TitreEtablissements(bool suite);
    bool TenirEtablissements();

    OptionsImpSaisieOrientation options_;
    uint32_t parPage_;
    std::vector<LigneImpSaisieOrientation> lignes_;
    std::string libelleNiveau_;
};

} // namespace tvl
