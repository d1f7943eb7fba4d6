// How an absence lives: reopening and its refusals, the merge of contiguous absences, the clean-up
// after a load, and the conversions that follow a change of the calendar or of the hour grid.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ComptesEssai.h"
#include "EssaiCours.h"
#include "EssaiQuinzaine.h"
#include "GardeCrochet.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/EssaiTables.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"

using namespace tvl;

namespace {

class ReglesAbsences_ : public ::testing::Test {
protected:
    using Q = essai::Quinzaine;
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        eleve = rgaEleve("DURAND");
        autre = rgaEleve("MARTIN");
        ASSERT_TRUE(MotifAbsenceCreer("MALADIE"));
        motif = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
        ASSERT_TRUE(MotifAbsenceCreer("FAMILLE"));
        motif2 = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
        // Friday 18 September 2026, 10h.
        AujourdhuiPeriodes = [] { return Q::Jour(18) + 10 / 24.0; };
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        ControlesDonnees.DemanderConfirmation = [this](const std::string& t) {
            questions.push_back(t);
            return oui;
        };
        FichierBaseTables.EcrireCalendrier = [this](const CalendrierBase& c) { quinzaine.calendrier = c; };
    }
    void TearDown() override { essai::RendreBase(); }
    static uint32_t rgaEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // Creates the absence and leaves it current; its number.
    static uint32_t Creer(uint32_t e, uint32_t m, uint32_t debut, uint32_t fin) {
        EXPECT_TRUE(AbsenceCreer(e, m, debut, fin, 0)) << debut;
        return StockageNumeroRecordCourant(UniteAbsences().Table());
    }
    static bool Aller(uint32_t n) { return StockageAllerAuRecord(UniteAbsences().Table(), n); }
    // "start-end" of the pupil's absences by start, "o" for an open end.
    static std::string Places(uint32_t e) {
        std::string s;
        TPositionSauvee pe(UniteEleves().Table());
        if (!StockageAllerAuRecord(UniteEleves().Table(), e)) return "?";
        EleveParcourirAbsences(
            [](void* d) {
                auto& s = *static_cast<std::string*>(d);
                const Absence& a = AbsenceCourante();
                s += (s.empty() ? "" : " ") + std::to_string(a.PlaceDebut) + "-" +
                     (a.PlaceFin == kPlaceOuverte ? std::string("o") : std::to_string(a.PlaceFin));
                return false;
            },
            &s);
        return s;
    }
    essai::Quinzaine quinzaine;
    ::essai::GardeCrochet<double (*)()> maintenant_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    ::essai::GardeCrochet<PasGrilleHoraire> horaire_{GrilleHoraireBase};
    std::vector<std::string> messages, questions;
    bool oui = true;
    uint32_t eleve = 0, autre = 0, motif = 0, motif2 = 0;
};

// Only the pupil's latest absence, with no lateness after it, reopens; each refusal shows its one
// message (the lateness before the later absence) and changes nothing.
TEST_F(ReglesAbsences_, ReouvertureEtSesRefus) {
    const uint32_t a = Creer(eleve, motif, Q::Place(7, 0), Q::Place(8, 3));
    const uint32_t b = Creer(eleve, motif, Q::Place(9, 0), Q::Place(9, 1));
    const std::string avant = Places(eleve);
    ASSERT_TRUE(Aller(a));
    EXPECT_FALSE(AbsenceOuvrir(true, true));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnAffGrilleAbsRetEleveChevauchementAbsence")});
    // A lateness after b and a later absence: the lateness is told, alone.
    ASSERT_TRUE(RetardCreer(eleve, Q::Place(10, 2), 0, 0, "", 5));
    messages.clear();
    ASSERT_TRUE(Aller(a));
    EXPECT_FALSE(AbsenceOuvrir(true, true));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnAffGrilleAbsRetEleveChevauchementRetard")});
    messages.clear();
    ASSERT_TRUE(Aller(b));
    EXPECT_FALSE(AbsenceOuvrir(false, true));
    EXPECT_TRUE(messages.empty()) << "refusals not shown when not asked";
    EXPECT_EQ(Places(eleve), avant);
    EXPECT_TRUE(questions.empty());

    // An absence of the other pupil after now: nothing, without a word.
    const uint32_t c = Creer(autre, 0, Q::Place(21, 0), Q::Place(21, 1));
    EXPECT_FALSE(AbsenceOuvrir(true, true));
    EXPECT_TRUE(messages.empty() && questions.empty());
    // After the year's last day: refused.
    ASSERT_TRUE(AbsencesSupprimerParNumero(c));
    const uint32_t d = Creer(autre, 0, Q::Place(14, 0), Q::Place(14, 1));
    AujourdhuiPeriodes = [] { return essai::Quinzaine::Jour(10, 7) + 0.5; };
    ASSERT_TRUE(Aller(d));
    EXPECT_FALSE(AbsenceOuvrir(true, true));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnAffGrilleAbsRetEleveVousNePouvez")});
    // In the year, answered no, then yes.
    AujourdhuiPeriodes = [] { return essai::Quinzaine::Jour(18) + 10 / 24.0; };
    oui = false;
    ASSERT_TRUE(Aller(d));
    EXPECT_FALSE(AbsenceOuvrir(true, true));
    EXPECT_EQ(Places(autre), std::to_string(Q::Place(14, 0)) + "-" + std::to_string(Q::Place(14, 1)));
    oui = true;
    ASSERT_TRUE(Aller(d));
    EXPECT_TRUE(AbsenceOuvrir(true, true));
    EXPECT_EQ(Places(autre), std::to_string(Q::Place(14, 0)) + "-o");
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1].rfind(TraduireCle("EcnAffGrilleAbsRetEleveVoulezVousOuvrirLABsence") + " 14/09 ", 0), 0u) << questions[1];
    // Closed again at its computed end, with the raw half-days.
    ASSERT_TRUE(Aller(d));
    ASSERT_TRUE(AbsenceFermer(Q::Place(15, 3), false));
    EXPECT_EQ(AbsenceCourante().PlaceFin, Q::Place(15, 3));
    EXPECT_EQ(AbsenceCourante().DJBulletin, int32_t(AbsenceCompterDJHorsDispenses() * 100));
}

// A connected teacher reopens an absence only when his profile lets him leave absences open: the
// right to enter absences alone is not enough. School-life staff always may.
TEST_F(ReglesAbsences_, ReouvertureSelonLeProfilDuProfesseur) {
    const auto profil = [](const char* nom, std::initializer_list<int> droits) {
        uint8_t horsLigne[kTailleBlocHorsLigne] = {}, enseignant[kTailleBlocProf] = {}, web[kTailleBlocProf] = {};
        for (int d : droits) enseignant[d] = 1;
        EXPECT_TRUE(CreerAutorisationProfesseur(nom, horsLigne, enseignant, web));
        return StockageNumeroRecordCourant(UniteAutorisationsProf().Table());
    };
    // Bytes 28 and 31 of the teacher-mode block: enter absences, leave them open.
    const uint32_t saisie = profil("Saisie seule", {28}), ouverte = profil("Saisie ouverte", {28, 31});
    essai::ProfesseursJusquA(3);
    for (const auto& [professeur, p] : {std::pair{2u, saisie}, std::pair{3u, ouverte}}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), professeur));
        ASSERT_TRUE(ModifierAutorisationProfesseur(p));
        // the pupil is one of theirs: a teacher marks no other
        essai::EnseignerA(professeur, autre);
    }
    essai::ConnexionDonnees connexion;
    const struct {
        const char* Quoi;
        uint32_t Professeur; // 0: school-life staff
        bool Rouverte;
    } cas[] = {
        {"a teacher who may enter absences but not leave them open", 2, false},
        {"a teacher with both rights", 3, true},
        {"school-life staff", 0, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Quoi);
        connexion.QuitterModeEnseignant();
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), autre));
        EleveSupprimerAbsences();
        const uint32_t a = Creer(autre, 0, Q::Place(14, 0), Q::Place(14, 1));
        ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(c.Professeur));
        ASSERT_TRUE(Aller(a));
        EXPECT_EQ(AbsenceOuvrir(true, false), c.Rouverte);
        EXPECT_EQ(Places(autre), std::to_string(Q::Place(14, 0)) + "-" + (c.Rouverte ? "o" : std::to_string(Q::Place(14, 1))));
        EXPECT_TRUE(messages.empty()) << "a teacher's refusal is silent";
    }
    connexion.QuitterModeEnseignant();
}

// Contiguity over what is not worked: the weekend, Wednesday afternoon; one reason only.
TEST_F(ReglesAbsences_, FusionDesAbsencesContigues) {
    struct Cas {
        const char* nom;
        uint32_t debut1, fin1, debut2, fin2;
        bool memeMotif, fusion;
    };
    const Cas cas[] = {
        {"Friday to Monday over the weekend", Q::Place(11, 0), Q::Place(11, 3), Q::Place(14, 0), Q::Place(14, 1), true, true},
        {"the same with two reasons", Q::Place(11, 0), Q::Place(11, 3), Q::Place(14, 0), Q::Place(14, 1), false, false},
        {"Wednesday morning to Thursday", Q::Place(9, 0), Q::Place(9, 1), Q::Place(10, 0), Q::Place(10, 3), true, true},
        {"place after place", Q::Place(8, 0), Q::Place(8, 1), Q::Place(8, 2), Q::Place(8, 2), true, true},
        {"a worked day between", Q::Place(7, 0), Q::Place(7, 3), Q::Place(9, 0), Q::Place(9, 1), true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Creer(eleve, motif, c.debut1, c.fin1);
        Creer(eleve, c.memeMotif ? motif : motif2, c.debut2, c.fin2);
        EleveFusionnerAbsences(eleve);
        const std::string attendu = c.fusion ? std::to_string(c.debut1) + "-" + std::to_string(c.fin2)
                                             : std::to_string(c.debut1) + "-" + std::to_string(c.fin1) + " " +
                                                   std::to_string(c.debut2) + "-" + std::to_string(c.fin2);
        EXPECT_EQ(Places(eleve), attendu);
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        EleveSupprimerAbsences();
    }
    // A reason set with merging asked merges.
    Creer(eleve, motif, Q::Place(11, 0), Q::Place(11, 3));
    Creer(eleve, motif2, Q::Place(14, 0), Q::Place(14, 1));
    ASSERT_TRUE(AbsenceModifierMotif(motif, true));
    EXPECT_EQ(Places(eleve), std::to_string(Q::Place(11, 0)) + "-" + std::to_string(Q::Place(14, 1)));
}

// At the load, an absence after an open one closes it just before and both stay (they used to be
// deleted unseen); a closed absence inside another still goes; both told in one message.
TEST_F(ReglesAbsences_, ChevauchementsAuChargement) {
    const uint32_t a = Creer(eleve, 0, Q::Place(7, 0), kPlaceOuverte);
    Creer(eleve, 0, Q::Place(9, 0), Q::Place(9, 1));
    Creer(eleve, 0, Q::Place(14, 0), Q::Place(16, 3));
    Creer(eleve, 0, Q::Place(15, 0), Q::Place(15, 1));
    Creer(autre, 0, Q::Place(7, 0), Q::Place(7, 1));
    Creer(autre, 0, Q::Place(8, 0), kPlaceOuverte);
    messages.clear();
    AbsencesApresChargement();
    EXPECT_EQ(Places(eleve), std::to_string(Q::Place(7, 0)) + "-" + std::to_string(Q::Place(8, 3)) + " " +
                                 std::to_string(Q::Place(9, 0)) + "-" + std::to_string(Q::Place(9, 1)) + " " +
                                 std::to_string(Q::Place(14, 0)) + "-" + std::to_string(Q::Place(16, 3)));
    EXPECT_EQ(Places(autre), std::to_string(Q::Place(7, 0)) + "-" + std::to_string(Q::Place(7, 1)) + " " +
                                 std::to_string(Q::Place(8, 0)) + "-o")
        << "nothing to clean for the other pupil";
    ASSERT_TRUE(Aller(a));
    EXPECT_EQ(AbsenceCourante().DJBulletin, AbsenceCalculerDJBulletin());
    ASSERT_EQ(messages.size(), 1u);
    const std::string& m = messages[0];
    EXPECT_NE(m.find(TraduireCle("TvlAbsenceFermeeAuChargement")), std::string::npos) << m;
    EXPECT_NE(m.find("DURAND : le 15/09"), std::string::npos) << m;
    EXPECT_NE(m.find(TraduireCle("TvlAbsenceSupprimeeAuChargement")), std::string::npos) << m;
    messages.clear();
    AbsencesApresChargement();
    EXPECT_TRUE(messages.empty()) << "a clean table, nothing told";
}

// A base older than 4.0.0 kept no follow-up: each absence gets its empty one at the load, once.
TEST_F(ReglesAbsences_, SuivisDesBasesAnterieuresA4) {
    Creer(eleve, 0, Q::Place(7, 0), Q::Place(7, 1));
    Creer(autre, 0, Q::Place(8, 0), Q::Place(8, 1));
    const struct {
        VersionFichier Version;
        uint32_t Suivis;
    } cas[] = {{{4, 0, 0, 0}, 0}, {{3, 9, 0, 0}, 2}};
    for (const auto& c : cas) {
        SCOPED_TRACE(TexteVersion(c.Version));
        SuivisDefinirTable();
        VersionFichierLu = c.Version;
        AbsencesApresChargement();
        AbsencesApresChargement();
        EXPECT_EQ(SuivisNombre(), c.Suivis);
    }
    VersionFichierLu = VersionFichier{};
}

// The year over: every open absence ends on the year's last place at the load.
TEST_F(ReglesAbsences_, FermetureEnFinDAnnee) {
    Creer(eleve, 0, Q::Place(7, 0), kPlaceOuverte);
    AujourdhuiPeriodes = [] { return essai::Quinzaine::Jour(10, 7) + 0.5; };
    AbsencesApresChargement();
    EXPECT_EQ(Places(eleve), std::to_string(Q::Place(7, 0)) + "-" + std::to_string(ConvertirDateEnPlace(Q::Jour(4, 7)) + 3));
}

// The first date one week later: places move back a week; what ends before goes, what starts
// before is cut to place 0. Two absences of a pupil that both land on place 0 no longer retry for
// ever: the one left is deleted and its pupil named.
TEST_F(ReglesAbsences_, DecalageDeLaPremiereDate) {
    const double origine = OrigineGrille();
    Creer(eleve, 0, Q::Place(2, 0), Q::Place(2, 3));
    Creer(eleve, 0, Q::Place(3, 0), Q::Place(9, 1));
    Creer(eleve, 0, Q::Place(14, 2), kPlaceOuverte);
    Creer(autre, 0, Q::Place(1, 1), kPlaceOuverte);
    Creer(autre, 0, Q::Place(2, 0), Q::Place(10, 1));
    messages.clear();
    FixerOrigineGrille(origine + 7);
    AbsencesDecalerOrigine(origine);
    EXPECT_EQ(Places(eleve), "0-9 30-o");
    EXPECT_EQ(Places(autre).size(), 3u) << Places(autre);
    EXPECT_EQ(AbsencesNombre(), 3u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("MARTIN"), std::string::npos);
    EXPECT_EQ(messages[0].find("DURAND"), std::string::npos);
}

// The hour grid from ten places a day to eight and back, sixty minutes each: slots past the new day
// go or move to the next day; an absence whose new start another still holds is made again after.
TEST_F(ReglesAbsences_, ConversionDesPlacesParJour) {
    quinzaine.grille.PlacesParJour = 10;
    quinzaine.grille.PremierePlaceApresMidi = 5;
    const auto p = [](uint32_t jour, uint32_t creneau, uint32_t ppj) { return jour * ppj + creneau; };
    struct Cas {
        const char* nom;
        uint32_t jd, cd, jf, cf;           // on ten places
        std::string huit, dixEncore;       // "start-end" after each conversion, "" deleted
    };
    const std::vector<Cas> cas = {
        {"inside both grids", 7, 1, 7, 3, "57-59", "71-73"},
        {"past the new day", 8, 8, 8, 9, "", ""},
        {"from past the day to the next", 9, 9, 10, 2, "80-82", "100-102"},
        {"ending past the day", 11, 2, 11, 9, "90-95", "112-117"},
    };
    for (const Cas& c : cas) Creer(eleve, 0, p(c.jd, c.cd, 10), p(c.jf, c.cf, 10));
    Creer(eleve, 0, p(14, 3, 10), kPlaceOuverte);
    // Created first, moved first: its new start 120 is the old start of the next one.
    Creer(autre, motif, p(15, 0, 10), p(15, 1, 10));
    Creer(autre, 0, p(12, 0, 10), p(12, 0, 10));
    quinzaine.grille.PlacesParJour = 8;
    quinzaine.grille.PremierePlaceApresMidi = 4;
    AbsencesConvertirPlacesParJour(60, 10);
    std::string attendu;
    for (const Cas& c : cas)
        if (!c.huit.empty()) attendu += (attendu.empty() ? "" : " ") + c.huit;
    EXPECT_EQ(Places(eleve), attendu + " 115-o");
    EXPECT_EQ(Places(autre), "96-96 120-121") << "the set-aside absence made again";
    quinzaine.grille.PlacesParJour = 10;
    quinzaine.grille.PremierePlaceApresMidi = 5;
    AbsencesConvertirPlacesParJour(60, 8);
    attendu.clear();
    for (const Cas& c : cas)
        if (!c.dixEncore.empty()) attendu += (attendu.empty() ? "" : " ") + c.dixEncore;
    EXPECT_EQ(Places(eleve), attendu + " 143-o");
    EXPECT_EQ(Places(autre), "120-120 150-151");
    const uint32_t n = AbsencesNombre();
    quinzaine.grille.PlacesParJour = 0;
    AbsencesConvertirPlacesParJour(60, 10);
    EXPECT_EQ(AbsencesNombre(), n) << "a grid of no place keeps everything";
}

// Friday closed: a Friday alone goes, a Thursday-Friday absence ends on Thursday, a Friday-Monday
// one (open or not) starts on Monday.
TEST_F(ReglesAbsences_, ConversionAuxJoursOuvres) {
    Creer(eleve, 0, Q::Place(11, 0), Q::Place(11, 3));
    Creer(eleve, 0, Q::Place(17, 1), Q::Place(18, 2));
    Creer(autre, 0, Q::Place(11, 2), Q::Place(14, 1));
    Creer(autre, 0, Q::Place(25, 0), kPlaceOuverte);
    AujourdhuiPeriodes = [] { return essai::Quinzaine::Jour(30) + 0.5; };
    quinzaine.grille.JoursOuvres = {1, 1, 1, 1, 0, 0, 0};
    AbsencesConvertirJoursOuvres(true);
    EXPECT_EQ(Places(eleve), std::to_string(Q::Place(17, 1)) + "-" + std::to_string(Q::Place(17, 3)));
    EXPECT_EQ(Places(autre), std::to_string(Q::Place(14, 0)) + "-" + std::to_string(Q::Place(14, 1)) + " " +
                                 std::to_string(Q::Place(28, 0)) + "-o");
}

// The worked half-days changed: the report-card half-days follow, those changed by hand stay.
TEST_F(ReglesAbsences_, DemiJourneesOuvreesChangees) {
    const uint32_t calculee = Creer(eleve, 0, Q::Place(9, 0), Q::Place(9, 3));
    const int32_t avant = AbsenceCourante().DJBulletin;
    const uint32_t main = Creer(autre, 0, Q::Place(9, 0), Q::Place(9, 3));
    ASSERT_TRUE(AbsenceModifierDJBulletin(350));
    const std::array<uint8_t, 14> anciennes = quinzaine.calendrier.DemiJournees;
    quinzaine.calendrier.DemiJournees[2 * 2 + 1] = 1;
    AbsencesMajDJBulletinSurModificationDJEtablissement(anciennes);
    ASSERT_TRUE(Aller(calculee));
    EXPECT_EQ(AbsenceCourante().DJBulletin, avant + 100) << "Wednesday afternoon now counts";
    ASSERT_TRUE(Aller(main));
    EXPECT_EQ(AbsenceCourante().DJBulletin, 350);
}

// Days of equal places from the grid's first date, ten a day.
TEST_F(ReglesAbsences_, DatesEnPlacesUniformes) {
    quinzaine.grille.PlacesParJour = 10;
    const double origine = OrigineGrille();
    EXPECT_EQ(ConvertirDateEnDernierePlace(origine), 9u);
    EXPECT_EQ(ConvertirDateEnDernierePlace(origine + 2), 29u);
    EXPECT_EQ(ConvertirDateHeureEnPlaceUniforme(origine + 0.5), 5u);
    EXPECT_EQ(ConvertirDateHeureEnPlaceUniforme(origine + 1 + 0.99), 19u);
}

// The former software's movements: only the valid ones inside the school year whose slots exist.
TEST_F(ReglesAbsences_, MouvementsImportes) {
    const std::vector<MouvementAbsence> mouvements = {
        {eleve, motif, Q::Jour(7), Q::Jour(8), 1, 2, true},
        {eleve, 0, Q::Jour(9), Q::Jour(9), 0, 1, false},
        {autre, 0, Q::Jour(10), Q::Jour(10), 0, 9, true},
        {autre, 0, Q::Jour(10), Q::Jour(9), 0, 1, true},
        {autre, 0, Q::Jour(20, 8), Q::Jour(21, 8), 0, 1, true},
        {0, 0, Q::Jour(14), Q::Jour(14), 0, 1, true},
    };
    EXPECT_EQ(AbsencesImporterMouvements(mouvements, "0750001A"), 1u);
    EXPECT_EQ(Places(eleve), std::to_string(Q::Place(7, 1)) + "-" + std::to_string(Q::Place(8, 2)));
    EXPECT_EQ(AbsenceCourante().CodeEtablissement.Texte(), "0750001A");
    EXPECT_EQ(AbsenceCourante().Motif, motif);
    EXPECT_EQ(Places(autre), "");
}

} // namespace
