// The rights accessors over the connection: access mode x connected-teacher reference x group kind
// x the group's rights, with the edge cases of their rules.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "admin/AccesDroits.h"
#include "admin/DroitsFonctionnels.h"
#include "admin/parameters/Parametres.h"
#include "basefile/OuvertureBase.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "people/ListeCoursVyx.h"
#include "recordstore/NetBases.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/EssaiServices.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"

using namespace tvl;
using namespace tvl::droits;

namespace {

struct Accesseur {
    const char* Nom;
    std::function<bool()> Appel;
    bool Modification; // false whenever the access mode is consultation
    bool SansProfesseur; // false whenever a teacher is connected
};

// Those whose rule starts with "modification" or "no teacher" (or both), whatever the rights.
const std::vector<Accesseur>& Accesseurs() {
    static const std::vector<Accesseur> a = {
        {"EstAdministrateurEnModification", EstAdministrateurEnModification, true, true},
        {"AutoriseModifFicheEleve", AutoriseModifFicheEleve, true, true},
        {"AutorisePublipostageEleves", AutorisePublipostageEleves, true, true},
        {"AutoriseEnvoiSMSEleves", AutoriseEnvoiSMSEleves, true, true},
        {"AutoriseAccesFicheProfesseur", AutoriseAccesFicheProfesseur, true, true},
        {"AutoriseModifFicheProfesseur", AutoriseModifFicheProfesseur, true, true},
        {"AutoriseModifProfilsProfesseurs", AutoriseModifProfilsProfesseurs, true, true},
        {"AutoriseAccesListePersonnel", AutoriseAccesListePersonnel, true, true},
        {"AutoriseModifListePersonnel", AutoriseModifListePersonnel, true, true},
        {"AutoriseSaisieNotes", AutoriseSaisieNotes, true, false},
        {"AutoriseExportNotanet", AutoriseExportNotanet, true, true},
        {"AutoriseGenerationFichiersNotes", AutoriseGenerationFichiersNotes, true, true},
        {"AutoriseImportFichiersNotes", AutoriseImportFichiersNotes, true, false},
        {"AutoriseParametrageBulletins", AutoriseParametrageBulletins, true, true},
        {"AutoriseSaisieAppreciationBulletin", AutoriseSaisieAppreciationBulletin, true, false},
        {"AutoriseSaisieAppreciationAnnuelle", AutoriseSaisieAppreciationAnnuelle, true, false},
        {"AutoriseSaisieAbsencesEnModification", AutoriseSaisieAbsencesEnModification, true, true},
        {"AutoriseModificationAppel", AutoriseModificationAppel, true, false},
        {"AutorisePublipostage", AutorisePublipostage, true, true},
        {"AutoriseFonctionsSMS", AutoriseFonctionsSMS, true, true},
        {"AutoriseSaisiePunition", AutoriseSaisiePunition, true, false},
        {"AutoriseSaisieSanction", AutoriseSaisieSanction, true, false},
        {"AutoriseAccesCourriers", AutoriseAccesCourriers, true, true},
        {"AutoriseSaisieOrientation", AutoriseSaisieOrientation, true, false},
        {"AutoriseCorrecteurOrthographique", AutoriseCorrecteurOrthographique, true, false},
        {"AutoriseAccesProfilsProfesseurs", AutoriseAccesProfilsProfesseurs, false, true},
        {"AutoriseAccesAbsencesProfesseurs", AutoriseAccesAbsencesProfesseurs, false, true},
        {"AutoriseEditionLettresTypes", AutoriseEditionLettresTypes, false, true},
        {"AutorisePublipostagePunitions", AutorisePublipostagePunitions, false, true},
        {"AutoriseStatistiquesOrientation", AutoriseStatistiquesOrientation, false, true},
        {"AutoriseSaisieMenusHorsModeEnseignant", AutoriseSaisieMenusHorsModeEnseignant, false, true},
        {"EstUtilisateurSaisieAbsences", EstUtilisateurSaisieAbsences, true, true},
    };
    return a;
}

class Acces : public ::testing::Test {
protected:
    void SetUp() override {
        mode_ = ModeAcces;
        prof_ = ProfesseurConnecte;
        code_ = CodeUtilisateurCourant;
        fct_ = FonctionnalitesConsultationCourantes;
        InitialiserBaseUtilisateurs();
        ASSERT_TRUE(LireBaseUtilisateursOctets(nullptr, 0, nullptr));
        for (uint8_t nature : {ngAdministration, ngModification, ngSaisieAbsences, ngConsultation}) {
            for (bool tous : {false, true}) {
                const std::string code = std::string(1, char('A' + nature)) + (tous ? "T" : "R");
                ASSERT_TRUE(CreerUtilisateur(code));
                const uint32_t ident = UtilisateurCourant().Ident;
                ASSERT_TRUE(CreerGroupeUtilisateurs("G" + code));
                TGroupeUtilisateurs g = GroupeUtilisateursCourant();
                g.Nature = nature;
                const EnsembleDroits e = tous ? EnsembleComplet() : EnsembleDroits{};
                std::memcpy(g.Droits, e.data(), 32);
                ASSERT_TRUE(ModifierGroupeUtilisateursCourant(g));
                AffecterUtilisateurAuProfilUtilPourPrfSrv(ident, g.Ident, ChercherIdentProfilServeur(kProfilBidon));
            }
        }
    }
    void TearDown() override {
        ModeAcces = mode_; // seam: the rights accessors' own cases
        ProfesseurConnecte = prof_; // seam: the rights accessors' own cases
        CodeUtilisateurCourant = code_;
        FonctionnalitesConsultationCourantes = fct_;
        ViderBaseUtilisateurs();
    }
    uint8_t mode_;
    uint32_t prof_;
    std::string code_;
    TFonctionnalitesModeConsultation fct_;
};

// Over the whole grid, an accessor whose rule needs modification (or no teacher) never answers yes
// without it; with every right, in modification and without a teacher, it answers yes for the
// kinds that hold its rights.
TEST_F(Acces, GrilleModeProfesseurNatureDroits) {
    for (uint8_t mode : {kAccesModification, kAccesConsultation})
        for (uint32_t prof : {0u, 1u, 7u})
            for (char nature : {'A', 'B', 'C', 'D'})
                for (char droits : {'R', 'T'}) {
                    ModeAcces = mode; // seam: the rights accessors' own cases
                    ProfesseurConnecte = prof; // seam: the rights accessors' own cases
                    CodeUtilisateurCourant = std::string(1, nature) + droits;
                    for (const Accesseur& a : Accesseurs()) {
                        SCOPED_TRACE(std::string(a.Nom) + " mode " + std::to_string(mode) + " prof " + std::to_string(prof) + " " +
                                     CodeUtilisateurCourant);
                        const bool oui = a.Appel();
                        if (a.Modification && mode != kAccesModification) { EXPECT_FALSE(oui); }
                        if (a.SansProfesseur && prof != 0) { EXPECT_FALSE(oui); }
                        if (droits == 'R' && nature != 'A' && prof == 0 && std::string(a.Nom) != "AutoriseCorrecteurOrthographique") {
                            EXPECT_FALSE(oui) << "sans aucun droit";
                        }
                    }
                }
    // every right of a modification group
    ModeAcces = kAccesModification; // seam: the rights accessors' own cases
    ProfesseurConnecte = 0; // seam: the rights accessors' own cases
    CodeUtilisateurCourant = "BT";
    for (auto f : {AutoriseModifFicheEleve, AutoriseSaisieNotes, AutoriseModifListePersonnel, AutoriseFonctionsSMS,
                   AutoriseAccesCourriers, AutoriseParametrageBulletins, AutoriseSaisieAbsencesEnModification})
        EXPECT_TRUE(f());
    EXPECT_FALSE(EstAdministrateur());
    EXPECT_FALSE(EstUtilisateurSaisieAbsences());
}

TEST_F(Acces, CasLimites) {
    ProfesseurConnecte = 0; // seam: the rights accessors' own cases
    // an administrator in consultation
    ModeAcces = kAccesConsultation; // seam: the rights accessors' own cases
    CodeUtilisateurCourant = kCodeSuperviseur;
    EXPECT_TRUE(EstAdministrateur());
    EXPECT_FALSE(EstAdministrateurEnModification());
    // in consultation, discipline and absence statistics answer from the features alone
    CodeUtilisateurCourant = "DR";
    for (auto f : {AutoriseAccesPunition, AutoriseAccesSanction, AutoriseStatistiquesPunitions, AutoriseStatistiquesSanctions,
                   AutoriseStatistiquesAbsences})
        EXPECT_TRUE(f());
    FonctionnalitesConsultationCourantes.Octets[kFctPunitionsSanctions] = 0;
    FonctionnalitesConsultationCourantes.Octets[kFctStatistiquesAbsences] = 0;
    for (auto f : {AutoriseAccesPunition, AutoriseAccesSanction, AutoriseStatistiquesPunitions, AutoriseStatistiquesSanctions,
                   AutoriseStatistiquesAbsences})
        EXPECT_FALSE(f());
    FonctionnalitesConsultationCourantes = FonctionnalitesInitiales();

    // an absence-entry user
    ModeAcces = kAccesModification; // seam: the rights accessors' own cases
    CodeUtilisateurCourant = "CT";
    EXPECT_TRUE(EstUtilisateurSaisieAbsences());
    EXPECT_FALSE(AutoriseAccesUnResultat());
    // the roll-call flag a teacher's merged file brings is taken with the absence-entry right only,
    // as administration answers the tables
    EXPECT_TRUE(AdministrationDonnees.AutoriseModificationAppel());
    CodeUtilisateurCourant = "CR";
    EXPECT_FALSE(AdministrationDonnees.AutoriseModificationAppel());
    ModeAcces = kAccesConsultation; // seam: the rights accessors' own cases
    CodeUtilisateurCourant = "CT";
    EXPECT_FALSE(AdministrationDonnees.AutoriseModificationAppel());
    // nor any report-card entry in consultation, as administration answers the report-card data
    EXPECT_FALSE(AdministrationDonnees.ModeModification());
    EXPECT_FALSE(AdministrationDonnees.SaisieAppreciationsBulletinClasse(0));
    ModeAcces = kAccesModification; // seam: the rights accessors' own cases
    EXPECT_TRUE(AdministrationDonnees.ModeModification());
    EXPECT_TRUE(AutoriseAffichagePhotoEleve());
    EXPECT_FALSE(AutoriseAccesPhotoEleve());

    // the base's default teacher: transcripts and the multi-year follow-up closed, report cards
    // from the user's rights, the notebook closed
    CodeUtilisateurCourant = "BT";
    ProfesseurConnecte = 1; // seam: the rights accessors' own cases
    for (auto f : {AutoriseAccesReleve, AutoriseConsultationReleves, AutoriseImpressionReleve, AutoriseAccesSuiviPluriannuel,
                   AutoriseAccesCahierDeTexte})
        EXPECT_FALSE(f());
    EXPECT_TRUE(AutoriseAccesBulletin());
    EXPECT_TRUE(AutoriseSaisieAppreciationBulletin());

    // guidance from a teacher's data file: never without a teacher
    ProfesseurConnecte = 0; // seam: the rights accessors' own cases
    EXPECT_FALSE(AutoriseSaisieOrientationDonneesProfesseur());
    EXPECT_TRUE(AutoriseSaisieOrientation());

    // no course in the base: no notebook, no roll calls not done, no pupil's timetable, though the
    // pupil files are open
    ASSERT_TRUE(AutoriseAccesFicheEleve());
    for (auto f : {AutoriseAccesCahierDeTexte, AutoriseConsultationCahierDeTexte, AutoriseSaisieCahierDeTexte,
                   AutoriseRecapCahierDeTexte, AutoriseListeAppelsNonFaits, AutoriseAccesEmploiDuTempsEleve})
        EXPECT_FALSE(f());
    EXPECT_FALSE(AutoriseImpressionDonneesConfidentielles());
}

// The roll calls not done follow the base's parameter, shown by default; the Zentil tab follows the
// user's setting that hides it.
TEST_F(Acces, ReglagesDeLaBaseEtDeLUtilisateur) {
    // one course in the base
    struct UnCours {
        UnCours() {
            CoursDefinirTable();
            Cours r{};
            EXPECT_TRUE(CoursCreer(r));
        }
        ~UnCours() { CoursLibererTable(); }
    } cours;
    ::essai::GardeCrochet reglages(ReglagesUtilisateur);
    ModeAcces = kAccesModification; // seam: the rights accessors' own cases
    ProfesseurConnecte = 0; // seam: the rights accessors' own cases
    CodeUtilisateurCourant = "BT";
    ASSERT_TRUE(VisibiliteAppelsNonFaits());
    EXPECT_TRUE(AutoriseListeAppelsNonFaits());
    // the pupil files and a course: the pupil's timetable; without the pupil files, none
    EXPECT_TRUE(AutoriseAccesEmploiDuTempsEleve());
    FonctionnalitesConsultationCourantes.Octets[kFctFichesEleves] = 0;
    EXPECT_FALSE(AutoriseAccesEmploiDuTempsEleve());
    FonctionnalitesConsultationCourantes = FonctionnalitesInitiales();
    // a course and not one notebook entry yet: the notebook opens, or a new base never gets its first
    ASSERT_EQ(CahiersDeTexteCompter(), 0u);
    for (auto f : {AutoriseAccesCahierDeTexte, AutoriseConsultationCahierDeTexte, AutoriseSaisieCahierDeTexte,
                   AutoriseRecapCahierDeTexte})
        EXPECT_TRUE(f());
    CodeUtilisateurCourant = kCodeSuperviseur;
    for (uint8_t masquer : {0, 1}) {
        ReglagesUtilisateur.MasquerZentil = masquer;
        EXPECT_EQ(AutoriseZentil(), masquer == 0);
    }
}

// A main service always takes appraisals; a sub-service takes them by the flag of the service its
// main service is attached to, else by its main service's own flag. The cursor stays on it.
TEST_F(Acces, AppreciationsDesSousServices) {
    ::essai::BaseServices base;
    ModeAcces = kAccesModification; // seam: the rights accessors' own cases
    ProfesseurConnecte = 0; // seam: the rights accessors' own cases
    CodeUtilisateurCourant = "BT";
    TTableStockage* t = UniteServices().Table();
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Classe = 1;
    s.Matiere = 4;
    ASSERT_TRUE(ServicesCreer(s, nullptr, true));
    const uint32_t francais = StockageNumeroRecordCourant(t);
    s.Matiere = 5;
    ASSERT_TRUE(ServicesCreer(s, nullptr, true));
    const uint32_t latin = StockageNumeroRecordCourant(t);
    const uint32_t identLatin = ServiceCourant().Ident;
    ASSERT_TRUE(CreerSousService(francais, 7, 256));
    const uint32_t oral = StockageNumeroRecordCourant(t);
    auto poser = [&](uint32_t n, uint8_t drapeau, uint32_t rattachement) {
        ASSERT_TRUE(StockageAllerAuRecord(t, n));
        Service r = ServiceCourant();
        r.SaisieAppreciationSousServices = drapeau;
        r.Rattachement = rattachement;
        ASSERT_TRUE(ServiceModifier(r));
    };
    struct Cas {
        uint8_t francais, latin;
        bool rattache, attendu;
    };
    for (const Cas& c : {Cas{1, 0, false, true}, Cas{0, 1, false, false}, Cas{0, 1, true, true}, Cas{1, 0, true, false}}) {
        SCOPED_TRACE(std::to_string(c.francais) + std::to_string(c.latin) + (c.rattache ? " rattache" : ""));
        poser(francais, c.francais, c.rattache ? identLatin : 0);
        poser(latin, c.latin, 0);
        ASSERT_TRUE(StockageAllerAuRecord(t, oral));
        EXPECT_EQ(AutoriseSaisieAppreciationService(), c.attendu);
        EXPECT_EQ(StockageNumeroRecordCourant(t), oral);
        ASSERT_TRUE(StockageAllerAuRecord(t, francais));
        EXPECT_TRUE(AutoriseSaisieAppreciationService());
    }
}

// The feature record in force starts with 0 weeks before and 1 after: an administrator's window
// comes from it, and no window limits a user who is not week-limited.
TEST_F(Acces, SemainesDesAbsences) {
    ModeAcces = kAccesModification; // seam: the rights accessors' own cases
    ProfesseurConnecte = 0; // seam: the rights accessors' own cases
    CodeUtilisateurCourant = kCodeSuperviseur;
    EXPECT_EQ(NombreSemainesAvantAccesAbsences(), 0);
    EXPECT_EQ(NombreSemainesApresAccesAbsences(), 1);
    EXPECT_TRUE(AutoriseAccesAbsencesSemaine());
    TDroitsFonctionnels d;
    LireDroitsUtilisateurCourant(d);
    EXPECT_EQ(d[Droit::SBAccesAbsenceSemaineConsult], 0);
    CodeUtilisateurCourant = "DT";
    LireDroitsUtilisateurCourant(d);
    EXPECT_EQ(d[Droit::SBAccesAbsenceSemaineConsult], 1);
    EXPECT_TRUE(AutoriseAccesAbsencesSemaine());
}

// Report cards show the averages and simulations recompute them: a user whose group keeps the
// report cards but not the access to marks and results is given neither, the simulations' menu
// included; the secretary, who has that access, both. Each logs in through the login window.
TEST(AccesAuxNotes, BulletinsEtSimulationsSuiventLAccesAuxNotes) {
    const essai::CompteEssai sansNotes{"SNR", "NONOTE"};
    essai::ConnexionEssai connexion({{sansNotes, "Sans notes", ngModification, essai::SansDroits({Droit::SBAccesNoteResultat})}});
    struct Cas {
        essai::CompteEssai compte;
        bool notes;
    };
    for (const Cas& c : {Cas{sansNotes, false}, Cas{essai::kSecretaire, true}}) {
        SCOPED_TRACE(c.compte.Login);
        ASSERT_TRUE(connexion.Connecter(c.compte));
        EXPECT_EQ(AutoriseAccesNotesResultats(), c.notes);
        for (auto f : {AutoriseAccesBulletin, AutoriseAccesBulletinClasse, AutoriseImpressionBulletin,
                       AutoriseImpressionBulletinHorsModeEnseignant, AutoriseAccesSimulations})
            EXPECT_EQ(f(), c.notes);
    }
}

} // namespace
