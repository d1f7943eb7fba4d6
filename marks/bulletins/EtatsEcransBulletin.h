#pragma once
// What each report-card and transcript editing screen keeps for the whole run (docked or not, the
// tab or view it shows, the rows and sort columns it comes back to, its work tables). Set once at
// program start, before any screen opens; never reset when a base is closed or another opened. The
// screens read and write their own record; the tables, stacks and pictures made at start are freed
// at program end.
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>

namespace tvl {

class TPile;
class TTableStockage;

struct EtatModelesBulletins {
    bool Ouvert = false;
    int32_t LigneModele = 1;          // 1 the first template
    int32_t Onglet = 0;               // 0 header, 1 body, 2 footer
    std::unique_ptr<QImage> Logo;
};

struct EtatAffectationMaquette {
    TTableStockage* Classes = nullptr;
    TTableStockage* Periodes = nullptr;
    std::unique_ptr<TPile> PileClasses, PilePeriodes;
    uint32_t EnsemblePeriodes = 0;    // bit p: period p met
};

struct EtatMaquetteBulletin {
    bool Ouvert = false;
    int32_t Vue = 1;                  // 1 templates, 2 per-class layout
};

struct EtatVerificationBulletins {
    TTableStockage* Manquants = nullptr;
    bool Termine = true;
    int32_t ClasseSuivante = 1;
    int32_t ServiceSuivant = 1;
};

struct EtatFicheVerificationBulletin {
    bool Ouvert = false;
    int32_t Niveau = 0;
    uint32_t Classe = 0;
    int32_t Professeur = 0;
    std::string ColonneTri = "ColVerifProfesseur";
};

struct EtatListeAppreciations {
    bool Ouvert = false;
    std::string ColonneTri = "ColNomEleve";
    // The list context in use (the screen's or the printout's), none at start.
    const void* ListeCourante = nullptr;
    std::unique_ptr<TPile> Pile;
};

struct EtatMaquetteReleve {
    bool Ouvert = false;
    int32_t Onglet = 0;               // 0 header, 1 body, 2 subject order, 3 footer
    std::unique_ptr<QImage> Image;
};

struct EtatAssistantAppreciation {
    int32_t Haut = 0, Gauche = 0, Hauteur = 200;   // a top below 1 centres the window
};

struct EtatsEcransBulletin {
    EtatModelesBulletins ModelesBulletins;
    EtatAffectationMaquette AffectationMaquette;
    bool MaquettePeriodeOuverte = false;
    EtatMaquetteBulletin MaquetteBulletin;
    bool ImpressionBulletinOuverte = false;
    EtatVerificationBulletins Verification;
    EtatFicheVerificationBulletin FicheVerification;
    EtatListeAppreciations BulletinClient;
    bool AffectationParAssistant = false;
    int32_t PremiereColonneAppreciation = 3;
    bool ListeServicesSelectionOuverte = false;
    EtatMaquetteReleve MaquetteReleve;
    bool SaisieReleveOuverte = false;
    int32_t ModeReleve = 2;           // 2 consultation and entry of transcripts
    EtatListeAppreciations AppreciationReleve;
    EtatAssistantAppreciation Assistant;
};

extern EtatsEcransBulletin EtatsEcransBulletins;

// The start values; `releveAutorise`: the user may consult transcripts (else the transcript view
// restored is 3).
void InitialiserEtatsEcransBulletin(bool releveAutorise);
void FinaliserEtatsEcransBulletin();

} // namespace tvl
