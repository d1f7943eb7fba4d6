#pragma once
// Les droits fonctionnels d'un groupe d'utilisateurs : l'enregistrement en mémoire (un octet par
// droit et deux nombres de semaines), l'ensemble de 256 bits que le groupe garde dans la base des
// utilisateurs, le masque de chaque nature de groupe, la mise à niveau des ensembles des versions
// antérieures et les droits de l'utilisateur connecté.
#include <array>
#include <cstdint>

#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace tvl {

// Dans l'ordre des champs de l'enregistrement (les deux nombres de semaines à part).
enum class Droit : uint8_t {
    SBGenererFichierNotes,
    SBModifFichesBrevets,
    SBAccesCahierDeTexte,
    SBSaisieCahierDeTexte,
    SBAccesRecapCahierDeTexte,
    SBAutoriserPublipostagePunition,
    SBPermettreSaisiePunition,
    SBAutoriserSMSPunition,
    SBAccesAbsenceProfesseur,
    SBAccesEmploiDuTempsProfesseur,
    SBAccesPhotoEleve,
    SBModifPhotoEleve,
    SBPermettreSaisieSanction,
    SBAutoriserPublipostageSanction,
    SBAutoriserSMSSanction,
    SBModifFicheEleve,
    SBPublipostageEleveDivers,
    SBEnvoiSMSEleveDivers,
    SBModifFicheProfesseur,
    SBPublipostageProfesseurDivers,
    SBEnvoiSMSProfesseurDivers,
    SBModifSuiviAdministratif,
    SBModifProfilProfesseur,
    SBExportNotanet,
    SBSaisieDeNotes,
    SBSaisieAppBull,
    SBSaisieAppProf,
    SBSaisieAppAnnuelle,
    SBModifSimulation,
    SBModifParametrageBulletin,
    SBAutoriseVerifBull,
    SBSaisieAbsence,
    SBConsulterListeAppel,
    SBCreationMotif,
    SBAutoriserEditionLettreType,
    SBAccesCourrierResponsable,
    SBAccesCourrierProfesseur,
    SBAutoriserPublipostage,
    SBAutoriserSMS,
    SBSaisieOrientation,
    SBImportFichierDeNotes,
    SBSuspensionImport,
    SBActivationServeurTavelinNet,
    SBModificationPublication,
    SBAccesActualites,
    SBSaisieActualites,
    SBSaisieAgenda,
    SBSaisieMenus,
    DroitReserveA,
    SBSaisieFournituresScolaires,
    SBAccesToutResultatConsult,
    SBAccesZentilsConsult,
    SBAccesAbsenceSemaineConsult,
    SBAutoriserAccesPunition,
    SBAccesStatPunition,
    SBAutoriserAccesSanction,
    SBAccesStatSanction,
    SBAccesFicheEleve,
    SBAccesFicheProfesseur,
    SBAccesListePersonnel,
    SBModifListePersonnel,
    SBPublipostagePersonnelDivers,
    SBSMSPersonnel,
    SBAccesService,
    SBAccesSuiviAdministratif,
    SBAccesNoteResultat,
    SBAccesReleve,
    SBImpressionReleve,
    SBAccesBilanAnnuel,
    SBAccesSuiviPluriannuel,
    SBAccesFicheBrevet,
    SBAccesBulletin,
    SBImpBull,
    SBAccesAbsences,
    SBVisualisationStat,
    SBAccesTouteStatAbsClasse,
    SBAccesOrientation,
    SBAccesStatOrientation,
    SaisieAbsencesSeule,
    DroitReserveB,
    DroitReserveC,
    DroitReserveD
};
constexpr int kNombreDroits = 82;

struct TDroitsFonctionnels {
    std::array<uint8_t, kNombreDroits> Droits{};
    int32_t SemainesAvant = 0;
    int32_t SemainesApres = 0;
    uint8_t& operator[](Droit d) { return Droits[static_cast<size_t>(d)]; }
    uint8_t operator[](Droit d) const { return Droits[static_cast<size_t>(d)]; }
    bool operator==(const TDroitsFonctionnels&) const = default;
};

// Bit n : bit (n mod 8), à partir du poids faible, de l'octet n div 8.
using EnsembleDroits = std::array<uint8_t, 32>;

struct DescriptionDroit {
    const char* Nom;          // le nom de la case qui le porte, ou le sien
    uint8_t Bit;
    const char* Consultation; // la case de la page de consultation, vide sans elle
};
const std::array<DescriptionDroit, kNombreDroits>& TableDroits();

inline bool BitDroit(const EnsembleDroits& e, int n) { return (e[size_t(n / 8)] >> (n % 8)) & 1; }
inline void PoserBitDroit(EnsembleDroits& e, int n) { e[size_t(n / 8)] |= uint8_t(1u << (n % 8)); }
EnsembleDroits EnsembleDe(const TEnsembleDroits& t);
// Les bits 1 à 255.
EnsembleDroits EnsembleComplet();
// Le masque d'une nature de groupe : 0 et 1 ensemble, 2, toute autre valeur celui de 3.
EnsembleDroits MasqueNature(uint8_t nature);

// ((dernier jour de l'année scolaire - origine de la grille) en jours entiers) div 7 + 1, pour la
// base courante.
int32_t NombreSemainesAnnee();

void ConvertirDroitsEnEnsemble(const TDroitsFonctionnels& droits, EnsembleDroits& ensemble);
void ConvertirEnsembleEnDroits(const EnsembleDroits& ensemble, TDroitsFonctionnels& droits);
void EcrireSemainesAvant(int32_t nombre, EnsembleDroits& ensemble);
void EcrireSemainesApres(int32_t nombre, EnsembleDroits& ensemble);
int32_t LireSemainesAvant(const EnsembleDroits& ensemble);
int32_t LireSemainesApres(const EnsembleDroits& ensemble);

// Les droits du groupe sur lequel est la table des groupes, masqués par sa nature.
void LireDroitsGroupeCourant(TDroitsFonctionnels& droits);
// Les droits de l'utilisateur connecté, relus à chaque appel ; les curseurs des tables sont rendus.
void LireDroitsUtilisateurCourant(TDroitsFonctionnels& droits);
// La nature du groupe de l'utilisateur connecté (profil serveur d'ident 1) ; 1 à défaut.
uint8_t NatureGroupeUtilisateurCourant();
// Rien n'est écrit pour un groupe d'administration ni pour un ensemble inchangé.
void EnregistrerDroitsGroupeCourant(const TDroitsFonctionnels& droits);

// Le crochet de mise à niveau que le lecteur de la base des utilisateurs appelle pour chaque groupe
// d'une version autre que la courante.
void MettreAJourEnsembleDroits(uint16_t version, TEnsembleDroits& ensemble);
void ConvertirEnsembleDroitsVersion5(const EnsembleDroits& ancien, EnsembleDroits& nouveau);

} // namespace tvl
