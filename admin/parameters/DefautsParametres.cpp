#include "admin/parameters/DefautsParametres.h"

#include <array>
#include <cmath>

#include "admin/consultation/ModesConsultation.h"
#include "admin/parameters/ReglesAnnee.h"
#include "basefile/EnteteBase.h"
#include "basefile/ReglagesEntete.h"
#include "basefile/SauvegardesBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "admin/parameters/VoisinsParametres.h"
#include "admin/settings/Etablissement.h"
#include "foundation/Calendrier.h"
#include "recordstore/CoquillePourDonnees.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/EtatBase.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

ParametresBase& P_DefautsParametres() { return ParametresBaseCourante(); }

constexpr int kIndiceSauvegardeParDefaut = 2;
constexpr size_t kMotCompteurEnregistrements = 18;
// Les deux créneaux : 8 h à 12 h et 14 h à 18 h, inactifs.
constexpr double kHuitHeures = 8.0 / 24, kMidi = 0.5, kQuatorzeHeures = 14.0 / 24, kDixHuitHeures = 0.75;

void EcrireCreneau(size_t n, double debut, double fin) {
    uint8_t* o = P_DefautsParametres().ParametresDivers.data() + 8 + 24 * n;
    std::fill(o, o + 24, uint8_t(0));
    EcrireDouble(debut, o + 8);
    EcrireDouble(fin, o + 16);
}

void ViderIdentiteEtablissement() {
    P_DefautsParametres().Coordonnees.fill(0);
    constexpr char kNom[] = "VELMAR";
    P_DefautsParametres().Coordonnees[0] = uint8_t(sizeof kNom - 1);
    std::copy(kNom, kNom + sizeof kNom - 1, P_DefautsParametres().Coordonnees.begin() + 1);
    P_DefautsParametres().NomImprime.Affecter(kNom);
}

// Les deux modes d'une base neuve : sans mot de passe (le code vide se lit comme un mot de passe
// vide, et garde l'en-tête d'une base neuve le même d'une fois sur l'autre), tout permis, puis les
// fonctionnalités remises comme le fait l'écran des modes.
void ModesConsultationBaseNeuve() {
    for (ModeConsultation& m : P_DefautsParametres().Consultation) {
        m.MotDePasse.fill(0);
        InitialiserFonctionnalitesModeConsultation(m.Acces);
    }
    RemettreFonctionnalitesModesConsultation(P_DefautsParametres().Consultation);
}

} // namespace

void InitialiserParametresGrille(bool avecQuinzaines) {
    GrilleAbsenceLibererCellules(GrilleEcranAbsences());
    auto& g = P_DefautsParametres().Grille.Valeurs;
    const int32_t placesParJour = 20;
    g[0] = DureeHeure() / 2;
    g[1] = 2;
    g[2] = 10;
    g[3] = placesParJour;
    g[4] = CompterJoursOuvresSemaine();
    g[5] = g[4] * placesParJour;
    g[6] = placesParJour * 7;
    g[7] = placesParJour / 2;
    if (avecQuinzaines)
        for (size_t s = 0; s < P_DefautsParametres().Grille.SemainesA.size(); ++s) P_DefautsParametres().Grille.SemainesA[s] = s % 2 == 0 ? 1 : 0;
    SuivreGrilleHoraireEntete();
}

void InitialiserSuspensionImport() {
    EcrireDouble(0, P_DefautsParametres().ParametresDivers.data());
    EcrireCreneau(0, kHuitHeures, kMidi);
    EcrireCreneau(1, kQuatorzeHeures, kDixHuitHeures);
}

void InitialiserFonctionnalitesModeConsultation(TFonctionnalitesModeConsultation& f) {
    InitialiserFonctionnalitesModeConsultation(f.Octets);
}

void InitialiserParamImportAutoVyx() { InitialiserParamImportAutoVyx(Entete.Parametres344); }

void InitialiserRubriquesAutorisationsProfDepliees(std::array<uint8_t, 12>& rubriques) { rubriques.fill(1); }

// Le réglage qui garde les absences de la base au format d'échange de l'ancienne base
// administrative, posé par la mise à jour des paramètres après un import d'absences. L'en-tête de
// la base n'a aucun octet pour lui : il ne vaut que pour la base ouverte et toute lecture de base
// repart sans lui, si bien qu'une base enregistrée puis rouverte garde ses absences où elles sont.
std::array<bool, kNombreBasesOuvertes> gAbsencesAuFormatGEP{};

bool& AbsencesAuFormatGEPBaseCourante() {
    const int n = NumeroBaseCourante >= 0 && NumeroBaseCourante < kNombreBasesOuvertes ? NumeroBaseCourante : 0;
    return gAbsencesAuFormatGEP[size_t(n)];
}

void InitialiserSauvegardeAutomatique() {
    Entete.Sauvegarde.Active = 1;
    CoquilleDonnees.AppliquerSauvegardeAutomatique(true, kIndiceSauvegardeParDefaut);
}

void InitialiserParametresBase() {
    // 1 : les copies et l'archivage de la base précédente ne sont pas les siens
    if (TTacheSauvegardeTavelin* t = TacheSauvegardeProgramme()) t->Reinitialiser();
    Entete.Archivage = ParametresArchivage{};
    // 2
    ViderIdentiteEtablissement();
    // 3
    FixerPremierJourSemaine(2);
    FixerDureeHeure(60);
    // 4 : première date, libellé, origine, dernière date et bornes des périodes
    ChangerPremiereDateAnnee(true, true, false, double(TMethodesCalendrier::DebutAnneeScolaire(TDateTime(AujourdhuiAnnee()))), false,
                             false);
    // 5
    InitialiserJoursOuvres();
    InitialiserDemiJourneesOuvrees(true);
    InitialiserParametresGrille(true);
    CreerLibellesHeures();
    // 6
    ProfesseurConnecte = 0;
    IdentProfesseurConnecte = 0;
    Entete.ProfesseurConnecte = 0;
    Entete.BaseProfesseur = false;
    // 7
    InitialiserSauvegardeAutomatique();
    InitialiserEnTeteEtablissement();
    // 9
    ModesConsultationBaseNeuve();
    // 10
    OptionsParDefaut();
    Entete.ParametreExamen = {0, 0};
    for (int32_t& modele : P_DefautsParametres().ReglagesGrille) modele = 0;
    FixerGeleParametreGrille(false);
    // 11
    ServicesParametresParDefaut();
    std::copy(std::begin(ParamServiceParDefaut), std::end(ParamServiceParDefaut), Entete.AffichageServices.begin());
    // 12
    InitialiserParametresImpressionBulletin(Entete.ImpressionBulletins);
    InitialiserFiltreImpressionServices();
    InitialiserSuspensionImport();
    // 13
    Entete.Reglages[kMotCompteurEnregistrements] = 0;
    P_DefautsParametres().DateEcritureEntete = P_DefautsParametres().DateEcritureFichier = 0;
    // 14
    InitialiserParamImportAutoVyx();
    // 15
    CalculerSemaineCourante();
    PeriodeStatAbsenceProfesseur = SemaineCouranteGrille;
    // 16
    Entete.Logo.clear();
    // 17 : le numéro du dernier courrier, la nomenclature et les rubriques sont avec les options (10)
    AbsencesAuFormatGEPBaseCourante() = false;
}

void InitialiserDefautsParametres() {
    AdministrationDonnees.InitialiserParametresBase = InitialiserParametresBase;
    AdministrationDonnees.AbsencesAuFormatGEP = [] { return AbsencesAuFormatGEPBaseCourante(); };
    AdministrationEcrans.ParametresMettreAJourApresImport = [] { AbsencesAuFormatGEPBaseCourante() = true; };
    OptionsDemarrage();
    InitialiserParametresBase();
}

} // namespace tvl
